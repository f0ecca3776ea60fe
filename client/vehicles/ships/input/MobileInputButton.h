#pragma once

#include "engine/scene/Component.h"

namespace Brinecraft::Common::Input {

/// An on-screen button as a provider reads it. Whoever draws it reports the pointer.
class MobileInputButton final : public Quarro::Component {
public:
    /// From the press until the end of that frame's updates.
    bool hasBeenClicked = false;
    /// Whether it was held when the last frame's updates ended.
    bool isPressed = false;

    void OnPointerDown() { hasBeenClicked = _isHeld = true; }
    void OnPointerUp() { _isHeld = false; }

    void OnLateUpdate() override
    {
        hasBeenClicked = false;
        isPressed = _isHeld;
    }

private:
    bool _isHeld = false;
};

} // namespace Brinecraft::Common::Input
