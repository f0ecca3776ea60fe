#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <optional>

namespace Quarro {

/// Lends the mouse or the fingers to the object editor for as long as it lives, and tells what they do. Positions are
/// screen pixels from the bottom left.
class EditorInput {
public:
    EditorInput();
    ~EditorInput();
    EditorInput(const EditorInput&) = delete;
    EditorInput& operator=(const EditorInput&) = delete;

    Event<const Vec2&> OnPointerDown;
    Event<const Vec2&> OnPointerMove;
    Event<> OnPointerUp;

    /// Once a frame. While something is dragged, a finger does not also turn the camera.
    void Update(bool isDragging);
    /// Where the mouse hovers; nothing with touch, and while the cursor is hidden.
    std::optional<Vec2> HoverPosition() const;

private:
    void SetTouchCaptured(bool captured);
    void ListenToFingers();
    void UpdateCursor();
    void ReportMouse();

    const bool m_IsTouch;
    Subscriptions m_Fingers;
};

} // namespace Quarro
