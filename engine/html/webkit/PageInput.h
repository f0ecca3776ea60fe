#pragma once

#include "engine/platform/DeviceEvent.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string_view>

struct wpe_view_backend;

namespace Quarro {

/// Hands the window's events to the page in the browser's own terms, and in the order in which they happened.
///
/// The browser queues keys, mouse events and touches apart, and lets each queue go on only when the page has taken
/// its last event, so a click would overtake the keys typed before it. An event is therefore held here until every
/// event of another queue that went before it has reached the page, as the bridge script reports.
class PageInput {
public:
    /// `askWherePressed` runs for each button press or release that goes to the page, at its place.
    PageInput(wpe_view_backend* backend, std::function<void(const Vec2&)> askWherePressed);

    void Send(const DeviceEvent& event);
    /// A frame of the page has taken one more of the keys, buttons or touches that were handed to it: `kind` is
    /// "keys", "mouse" or "touch".
    void Confirm(std::string_view kind);
    /// A new page takes no notice of what went to the old one.
    void ForgetUnconfirmed();
    /// Hands on whatever may go now. Call it often.
    void Flush();
    /// An event waits for the page to take what went before it: here, or in the browser's queue behind another of its
    /// kind.
    bool IsHoldingBack() const { return !m_Waiting.empty() || m_IsQueuedInBrowser; }

private:
    /// The browser's queues, and what goes straight through.
    enum class Lane : std::uint8_t { Keys, Mouse, Wheel, Touch, Direct };

    static Lane LaneOf(const DeviceEvent& event);
    /// Whether the page will confirm that it took it.
    bool Dispatch(const DeviceEvent& event);
    bool Forward(const KeyEvent& key);
    bool Forward(const MouseButtonEvent& button);
    bool Forward(const MouseMoveEvent& move);
    bool Forward(const MouseWheelEvent& wheel);
    bool Forward(const TouchEvent& touch);
    bool Forward(const FocusEvent& focus);
    bool Forward(const ResizeEvent& size);

    std::uint32_t Modifiers() const { return m_HeldKeys | m_HeldButtons; }

    wpe_view_backend* m_Backend;
    std::function<void(const Vec2&)> m_AskWherePressed;
    std::uint32_t m_HeldKeys = 0;
    std::uint32_t m_HeldButtons = 0;
    std::map<int, Vec2> m_Fingers;

    std::deque<DeviceEvent> m_Waiting;
    Lane m_UnconfirmedLane = Lane::Direct;
    int m_Unconfirmed = 0;
    /// One of the unconfirmed events went behind another, which the browser may still be waiting for.
    bool m_IsQueuedInBrowser = false;
    /// When the page last confirmed an event, or the first unconfirmed one went, in microseconds.
    std::int64_t m_LastProgress = 0;
};

} // namespace Quarro
