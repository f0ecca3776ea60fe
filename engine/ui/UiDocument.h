#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiElement.h"

namespace Quarro {

class Canvas;

/// A tree of elements as large as the screen, painted over the scene while this component is enabled.
///
/// Its unit is the UI pixel: the root is always 1080 of them high, so the tree looks the same on any screen.
class UiDocument : public Component {
public:
    static constexpr float Height = 1080.0f;

    UiDocument();

    UiElement& Root();

    /// Between screen pixels from the bottom left and UI pixels from the top left.
    static Vec2 FromScreen(const Vec2& screen);
    static Vec2 ToScreen(const Vec2& position);
    /// From the camera's viewport, (0, 0) at the bottom left and (1, 1) at the top right.
    static Vec2 FromViewport(const Vec2& viewport);

    /// The topmost pickable element at that position, if any.
    UiElement* Pick(const Vec2& position);
    /// A handler may remove elements, its own included.
    void Send(PointerPhase phase, const PointerEvent& event);

    void Paint(Canvas& canvas);

    void OnEnable() override;
    void OnDisable() override { m_Painting.Reset(); }

private:
    UiElement m_Root;
    Subscription m_Painting;
};

} // namespace Quarro
