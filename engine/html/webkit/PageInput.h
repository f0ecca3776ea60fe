#pragma once

#include "engine/platform/DeviceEvent.h"

#include <cstdint>
#include <map>

struct wpe_view_backend;

namespace Quarro {

/// Hands the window's events to the page in the browser's own terms.
class PageInput {
public:
    explicit PageInput(wpe_view_backend* backend);

    void Send(const DeviceEvent& event);

private:
    void Forward(const KeyEvent& key);
    void Forward(const MouseButtonEvent& button);
    void Forward(const MouseMoveEvent& move);
    void Forward(const MouseWheelEvent& wheel);
    void Forward(const TouchEvent& touch);
    void Forward(const FocusEvent& focus);
    void Forward(const ResizeEvent& size);

    std::uint32_t Modifiers() const { return m_HeldKeys | m_HeldButtons; }

    wpe_view_backend* m_Backend;
    std::uint32_t m_HeldKeys = 0;
    std::uint32_t m_HeldButtons = 0;
    std::map<int, Vec2> m_Fingers;
};

} // namespace Quarro
