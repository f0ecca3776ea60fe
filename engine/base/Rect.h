#pragma once

#include "engine/base/Math.h"

namespace Quarro {

/// A rectangle by its lowest corner and its size.
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    static Rect FromCorners(const Vec2& min, const Vec2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return Min() + Size() * 0.5f; }

    bool Contains(const Vec2& point) const
    {
        return point.x >= X && point.y >= Y && point.x < X + Width && point.y < Y + Height;
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Quarro
