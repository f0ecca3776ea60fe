/*
 * Keeps a box as its lowest and highest corners and counts the faces as inside, so that tests and
 * merges work on each axis separately.
 */
#pragma once

#include "engine/base/Math.h"

namespace Quarro {

/// A box whose sides follow the axes.
struct Bounds {
    Vec3 Min;
    Vec3 Max;

    static Bounds FromCenter(const Vec3& center, const Vec3& size)
    {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    /// Half the size.
    Vec3 Extents() const { return Size() * 0.5f; }

    Vec3 ClosestPoint(const Vec3& point) const { return glm::min(glm::max(point, Min), Max); }
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }

    bool Intersects(const Bounds& other) const
    {
        // Boxes that only touch also intersect: 0..1 and 1..2 pass on an axis, since 1 <= 1.
        return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
    }

    void Enclose(const Vec3& point) { Enclose(Bounds{point, point}); }

    void Enclose(const Bounds& other)
    {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }

    /// The smallest box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const
    {
        // Absolute columns give the full reach on each axis: a 2 by 2 square turned 45 degrees
        // about z becomes 2 * 0.707 + 2 * 0.707 = 2.83 wide. Translation affects only the centre.
        const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return FromCenter(Vec3(matrix * Vec4(Center(), 1.0f)), reach * Size());
    }
};

} // namespace Quarro
