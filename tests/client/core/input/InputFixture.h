#pragma once

#include "client/core/input/MainControls.h"
#include "engine/input/InputDevices.h"
#include "engine/platform/Window.h"
#include "tests/support/RuntimeFixture.h"

namespace Quarro::Testing {

/// The game's enabled action table on a window that takes only injected events.
class InputFixture : public RuntimeFixture {
protected:
    InputFixture() { m_Controls.Enable(); }

    void Press(Key key) { m_Window.Inject(KeyEvent{.Code = key, .Pressed = true}); }
    void Release(Key key) { m_Window.Inject(KeyEvent{.Code = key, .Pressed = false}); }

    Window m_Window;
    Subscription m_Polling = FrameLoop::Get().OnInput.Subscribe([this] { m_Window.PollEvents(); });
    InputDevices m_Devices{m_Window};
    MainControls m_Controls;
};

} // namespace Quarro::Testing
