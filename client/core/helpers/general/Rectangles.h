#pragma once

#include "engine/base/Rect.h"
#include "engine/ui/UiElement.h"

namespace Quarro::F {

inline bool IsGreaterOrEqual(const Vec2& a, const Vec2& b)
{
    return a.x >= b.x && a.y >= b.y;
}

inline bool IsLesserOrEqual(const Vec2& a, const Vec2& b)
{
    return IsGreaterOrEqual(b, a);
}

/// In both components, or with `orOperator` in either.
inline bool IsGreater(const Vec2& a, const Vec2& b, bool orOperator = false)
{
    return orOperator ? a.x > b.x || a.y > b.y : a.x > b.x && a.y > b.y;
}

inline bool IsLesser(const Vec2& a, const Vec2& b, bool orOperator = false)
{
    return IsGreater(b, a, orOperator);
}

inline Rect CreateRect(const Vec2& center, const Vec2& size)
{
    return Rect::FromCorners(center - size / 2.0f, center + size / 2.0f);
}

inline Rect Clamp01(const Rect& rect)
{
    return Rect::FromCorners(glm::clamp(rect.Min(), 0.0f, 1.0f), glm::clamp(rect.Max(), 0.0f, 1.0f));
}

/// Edges included.
inline bool Contains(const Rect& rect, const Rect& other)
{
    return IsLesserOrEqual(rect.Min(), other.Min()) && IsGreaterOrEqual(rect.Max(), other.Max());
}

/// Of no size when they do not meet.
inline Rect Intersection(const Rect& rect, const Rect& other)
{
    const Vec2 min = glm::max(rect.Min(), other.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(rect.Max(), other.Max())));
}

/// In the 0 to 1 coordinates of `outer`.
inline Rect Normalized(const Rect& rect, const Rect& outer)
{
    return Rect::FromCorners((rect.Min() - outer.Min()) / outer.Size(), (rect.Max() - outer.Min()) / outer.Size());
}

/// The bounds of its corners, in its own space.
inline Rect GetRect(UiElement& element)
{
    return Rect::FromCorners({}, element.Size());
}

} // namespace Quarro::F
