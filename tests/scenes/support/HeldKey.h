#pragma once

#include "engine/platform/Window.h"

#include <utility>

namespace Quarro::Testing {

/// Holds a key for as long as it is told to. It runs no frame, so a wait's condition may use it.
class HeldKey {
public:
    explicit HeldKey(Key key) : m_Key(key) {}
    ~HeldKey() { Set(false); }

    void Set(bool isDown)
    {
        if (std::exchange(m_IsDown, isDown) != isDown)
            Window::Get().Inject(KeyEvent{.Code = m_Key, .Pressed = isDown});
    }

private:
    Key m_Key;
    bool m_IsDown = false;
};

} // namespace Quarro::Testing
