#pragma once

#include "engine/base/Event.h"
#include "engine/platform/DeviceEvent.h"

#include <cstdint>
#include <string>

namespace Quarro {

class Window;

/// The system's keyboard for one line of text. A desktop has none to show, so the real keys stand in for it: Enter is
/// done, and Escape or the window's loss of the focus cancels.
class TouchScreenKeyboard {
public:
    enum class Status : std::uint8_t { Visible, Done, Canceled };

    TouchScreenKeyboard(Window& window, std::string_view text);
    TouchScreenKeyboard(const TouchScreenKeyboard&) = delete;
    TouchScreenKeyboard& operator=(const TouchScreenKeyboard&) = delete;

    Status CurrentStatus() const { return m_Status; }
    std::string Text() const;

    /// Does nothing once it has closed.
    void Cancel() { Close(Status::Canceled); }

private:
    void Take(const KeyEvent& key);
    void Close(Status status);

    std::u32string m_Text;
    Status m_Status = Status::Visible;
    Subscription m_Events;
};

} // namespace Quarro
