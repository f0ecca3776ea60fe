/*
 * Edits a line of text from the window's key events until it is accepted or cancelled.
 */
#include "engine/platform/TouchScreenKeyboard.h"

#include "engine/base/Text.h"
#include "engine/platform/Window.h"

namespace Quarro {

TouchScreenKeyboard::TouchScreenKeyboard(Window& window, std::string_view text) : m_Text(Text::DecodeUtf8(text))
{
    m_Events = window.OnEvent.Subscribe([this](const DeviceEvent& event) {
        if (const auto* const key = std::get_if<KeyEvent>(&event); key && key->Pressed)
            Take(*key);
        else if (const auto* const focus = std::get_if<FocusEvent>(&event); focus && !focus->Focused)
            Cancel();
    });
}

std::string TouchScreenKeyboard::Text() const
{
    return Text::EncodeUtf8(m_Text);
}

// The text is held as whole code points, so Backspace removes "é" at once and not one of its two
// UTF-8 bytes.
void TouchScreenKeyboard::Take(const KeyEvent& key)
{
    if (key.Code == Key::Enter || key.Code == Key::NumpadEnter)
        Close(Status::Done);
    else if (key.Code == Key::Escape)
        Cancel();
    else if (key.Code == Key::Backspace && !m_Text.empty())
        m_Text.pop_back();
    else if (key.Character >= U' ')
        m_Text += key.Character;
}

void TouchScreenKeyboard::Close(Status status)
{
    // The first close decides: a `Cancel` after Enter leaves the status at `Done`.
    if (m_Status == Status::Visible)
        m_Status = status;
    m_Events.Reset();
}

} // namespace Quarro
