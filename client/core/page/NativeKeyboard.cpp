/*
 * Opens the system's keyboard, waits until it is no longer visible and reports back to the page.
 */
#include "client/core/page/NativeKeyboard.h"

#include "client/core/page/WebViewSystem.h"
#include "engine/async/Wait.h"
#include "engine/platform/Window.h"

namespace Quarro {

void NativeKeyboard::OpenKeyboard(const std::string& text)
{
    NativeKeyboard& self = Get();
    // The earlier Edit must end first: it holds a reference to the keyboard that the new one
    // replaces.
    self.StopRoutines();
    self.Start(self.Edit(text));
}

TouchScreenKeyboard* NativeKeyboard::TouchKeyboard()
{
    return Find() && Get().m_Keyboard ? &*Get().m_Keyboard : nullptr;
}

Routine NativeKeyboard::Edit(std::string text)
{
    using Status = TouchScreenKeyboard::Status;
    const TouchScreenKeyboard& keyboard = m_Keyboard.emplace(Window::Get(), text);
    co_await Wait::Until([&keyboard] { return keyboard.CurrentStatus() != Status::Visible; });

    // The text is sent only when entry was completed; the page is told to hide the keyboard in
    // either case.
    if (keyboard.CurrentStatus() == Status::Done)
        WebViewSystem::Call("window.nativeKeyboardInput", keyboard.Text());
    WebViewSystem::Call("window.hideKeyboard");
    m_Keyboard.reset();
}

} // namespace Quarro
