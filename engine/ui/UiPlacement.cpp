/*
 * Carries positions between an element's own pixels and the canvas by chaining the offset, scale
 * and turn of each ancestor.
 */
#include "engine/ui/UiPlacement.h"

#include "engine/ui/UiElement.h"

namespace Quarro {

namespace {

Vec2 Turned(const Vec2& vector, float degrees)
{
    if (degrees == 0.0f)
        return vector;
    const float sine = std::sin(degrees * Math::DegreesToRadians);
    const float cosine = std::cos(degrees * Math::DegreesToRadians);
    // With y pointing down, a positive angle turns clockwise: (1, 0) by 90 degrees becomes (0, 1).
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

} // namespace

UiPlacement UiPlacement::Of(UiElement& child) const
{
    const Rect box = child.Box();
    const Vec2 center = Place(box.Center() + child.Transform.Translation);
    const float scale = Scale * child.Transform.Scale;
    const float rotation = Rotation + child.Transform.Rotation;
    // Stepping back from the placed centre makes the child scale and turn about its middle. A 40
    // by 20 box at (100, 100) with scale 2 in an untouched parent keeps its centre at (120, 110),
    // and its origin moves to (80, 90).
    return {.Origin = center - Turned(box.Size() * 0.5f * scale, rotation), .Scale = scale, .Rotation = rotation};
}

Vec2 UiPlacement::Place(const Vec2& local) const
{
    return Origin + Turned(local * Scale, Rotation);
}

Vec2 UiPlacement::ToLocal(const Vec2& placed) const
{
    // Undoes Place in reverse order: shift, turn, then scale.
    return Turned(placed - Origin, -Rotation) / Scale;
}

Rect UiPlacement::PlaceBox(const Rect& local) const
{
    const Vec2 center = Place(local.Center());
    const Vec2 halfSize = local.Size() * 0.5f * Scale;
    return Rect::FromCorners(center - halfSize, center + halfSize);
}

} // namespace Quarro
