/*
 * Turns the window's events into libwpe input events and paces them so that the page sees them in
 * the order they happened. Send queues an event and Flush hands on from the front, stopping while
 * the page still owes a receipt for an event of another lane. Each Forward overload dispatches one
 * kind and returns whether a receipt will follow. Confirm only counts receipts down, so Flush must
 * run again afterwards to release what waited. Held modifiers, buttons and fingers are updated at
 * dispatch, not in Send, so they match what the page has been told.
 */
#include "engine/html/webkit/PageInput.h"

#include <glib.h>
#include <wpe/wpe.h>

#include <utility>
#include <vector>

namespace Quarro {
namespace {

constexpr double PixelsPerNotch = 60.0;
/// A page that has been left confirms nothing any more, and neither may a page whose scripts are stuck. After this long
/// without a word from the page the events that wait go on regardless.
constexpr std::int64_t LongestWait = G_TIME_SPAN_SECOND;

std::uint32_t NowMilliseconds()
{
    // The cast wraps round after 2^32 milliseconds, about 49.7 days of monotonic time.
    return static_cast<std::uint32_t>(g_get_monotonic_time() / G_TIME_SPAN_MILLISECOND);
}

std::uint32_t ModifierBits(const KeyModifiers& held)
{
    std::uint32_t bits = 0;
    if (held.Shift)
        bits |= wpe_input_keyboard_modifier_shift;
    if (held.Ctrl)
        bits |= wpe_input_keyboard_modifier_control;
    if (held.Alt)
        bits |= wpe_input_keyboard_modifier_alt;
    if (held.Meta)
        bits |= wpe_input_keyboard_modifier_meta;
    return bits;
}

// Any phase but Start and Move counts as a lifted finger.
wpe_input_touch_event_type TouchType(TouchPhase phase)
{
    if (phase == TouchPhase::Start)
        return wpe_input_touch_event_type_down;
    return phase == TouchPhase::Move ? wpe_input_touch_event_type_motion : wpe_input_touch_event_type_up;
}

} // namespace

// The page counts as visible, focused and in a window from the start, before any FocusEvent has
// come.
PageInput::PageInput(wpe_view_backend* backend, std::function<void(const Vec2&)> askWherePressed)
    : m_Backend(backend), m_AskWherePressed(std::move(askWherePressed))
{
    wpe_view_backend_add_activity_state(m_Backend, wpe_view_activity_state_visible | wpe_view_activity_state_focused |
                                                       wpe_view_activity_state_in_window);
}

void PageInput::Send(const DeviceEvent& event)
{
    // Asks at compile time, for each alternative of the variant, whether a Forward overload takes
    // it. Kinds without one are dropped here and never hold up the queue.
    const bool isForwarded =
        std::visit([](const auto& details) { return requires(PageInput& input) { input.Forward(details); }; }, event);
    if (isForwarded) {
        m_Waiting.push_back(event);
        Flush();
    }
}

void PageInput::Confirm(std::string_view kind)
{
    // The browser may make up a click of its own for a touch, and that confirms no touch.
    const bool isAwaited = (m_UnconfirmedLane == Lane::Keys && kind == "keys") ||
                           (m_UnconfirmedLane == Lane::Mouse && kind == "mouse") ||
                           (m_UnconfirmedLane == Lane::Touch && kind == "touch");
    // A receipt of another kind, or one that comes when nothing is owed, changes nothing.
    if (m_Unconfirmed > 0 && isAwaited) {
        --m_Unconfirmed;
        // The flag falls only with the last receipt: with three keys out, it stays set after the
        // first two receipts.
        m_IsQueuedInBrowser = m_IsQueuedInBrowser && m_Unconfirmed > 0;
        m_LastProgress = g_get_monotonic_time();
    }
}

void PageInput::ForgetUnconfirmed()
{
    m_Unconfirmed = 0;
    m_IsQueuedInBrowser = false;
}

void PageInput::Flush()
{
    const std::int64_t now = g_get_monotonic_time();
    if (m_Unconfirmed > 0 && now - m_LastProgress > LongestWait)
        ForgetUnconfirmed();

    // Strictly first in, first out: a blocked event also blocks everything behind it, even focus
    // and size changes. Typing A and B and then clicking sends both keys at once, since the
    // browser keeps order within its own queue, and the click goes after two "keys" receipts.
    while (!m_Waiting.empty()) {
        const Lane lane = LaneOf(m_Waiting.front());
        if (m_Unconfirmed > 0 && lane != m_UnconfirmedLane)
            return;
        if (Dispatch(m_Waiting.front())) {
            // The clock for LongestWait starts with the first unconfirmed event. Later ones do not
            // restart it, or steady typing into a stuck page would keep putting the limit off.
            if (m_Unconfirmed == 0)
                m_LastProgress = now;
            m_IsQueuedInBrowser = m_IsQueuedInBrowser || m_Unconfirmed > 0;
            ++m_Unconfirmed;
            m_UnconfirmedLane = lane;
        }
        m_Waiting.pop_front();
    }
}

PageInput::Lane PageInput::LaneOf(const DeviceEvent& event)
{
    if (std::holds_alternative<KeyEvent>(event))
        return Lane::Keys;
    // Moves share the lane of the buttons, so they may follow a click that is still unconfirmed
    // but not overtake a key.
    if (std::holds_alternative<MouseButtonEvent>(event) || std::holds_alternative<MouseMoveEvent>(event))
        return Lane::Mouse;
    if (std::holds_alternative<MouseWheelEvent>(event))
        return Lane::Wheel;
    return std::holds_alternative<TouchEvent>(event) ? Lane::Touch : Lane::Direct;
}

bool PageInput::Dispatch(const DeviceEvent& event)
{
    return std::visit(
        [this](const auto& details) {
            // Both branches must compile for every alternative, so the call is left out where no
            // overload exists.
            if constexpr (requires { this->Forward(details); })
                return this->Forward(details);
            return false;
        },
        event);
}

bool PageInput::Forward(const KeyEvent& key)
{
    // The modifiers are replaced whole by each key event, releases included, and later mouse,
    // wheel and touch events reuse them.
    m_HeldKeys = ModifierBits(key.Modifiers);
    const KeyInfo place = Describe(key.Code);
    wpe_input_keyboard_event event{
        .time = NowMilliseconds(),
        .key_code = key.Character != 0 ? wpe_unicode_to_key_code(key.Character) : place.Keysym,
        .hardware_key_code = place.XkbCode,
        .pressed = key.Pressed,
        .modifiers = m_HeldKeys,
    };
    wpe_view_backend_dispatch_keyboard_event(m_Backend, &event);
    return true;
}

bool PageInput::Forward(const MouseButtonEvent& button)
{
    // The browser numbers the buttons from 1, in our order.
    const auto index = static_cast<std::uint32_t>(button.Button);
    const std::uint32_t bit = std::uint32_t{wpe_input_pointer_modifier_button1} << index;
    // Updated before Modifiers() is read below, so a press carries its own bit and its release no
    // longer does. Index 0 is the bit of button 1, index 1 the next bit up.
    m_HeldButtons = button.Pressed ? m_HeldButtons | bit : m_HeldButtons & ~bit;

    wpe_input_pointer_event event{
        .type = wpe_input_pointer_event_type_button,
        .time = NowMilliseconds(),
        .x = static_cast<int>(button.Position.x),
        .y = static_cast<int>(button.Position.y),
        .button = index + 1,
        .state = button.Pressed ? 1U : 0U,
        .modifiers = Modifiers(),
    };
    wpe_view_backend_dispatch_pointer_event(m_Backend, &event);
    m_AskWherePressed(button.Position);
    return true;
}

bool PageInput::Forward(const MouseMoveEvent& move)
{
    // Only the first button is named in a motion event; others that are held show in the modifiers
    // alone.
    const bool isDragging = (m_HeldButtons & wpe_input_pointer_modifier_button1) != 0;
    wpe_input_pointer_event event{
        .type = wpe_input_pointer_event_type_motion,
        .time = NowMilliseconds(),
        .x = static_cast<int>(move.Position.x),
        .y = static_cast<int>(move.Position.y),
        .button = isDragging ? 1U : 0U,
        .state = isDragging ? 1U : 0U,
        .modifiers = Modifiers(),
    };
    wpe_view_backend_dispatch_pointer_event(m_Backend, &event);
    // No receipt is awaited for a move, so moves never hold back the events behind them.
    return false;
}

bool PageInput::Forward(const MouseWheelEvent& wheel)
{
    // The 2D mask tells the receiver that `base` is the head of the larger struct, which is why a
    // pointer to `base` alone is enough below. The horizontal sign is turned round: one notch in x
    // gives -60, two in y give 120.
    wpe_input_axis_2d_event event{
        .base = {.type = static_cast<wpe_input_axis_event_type>(wpe_input_axis_event_type_mask_2d |
                                                                wpe_input_axis_event_type_motion_smooth),
                 .time = NowMilliseconds(),
                 .x = static_cast<int>(wheel.Position.x),
                 .y = static_cast<int>(wheel.Position.y),
                 .modifiers = Modifiers()},
        .x_axis = -wheel.Notches.x * PixelsPerNotch,
        .y_axis = wheel.Notches.y * PixelsPerNotch,
    };
    wpe_view_backend_dispatch_axis_event(m_Backend, &event.base);
    return false;
}

bool PageInput::Forward(const TouchEvent& touch)
{
    // A move or lift of a finger that never went down is dropped, and false keeps Flush from
    // waiting for a receipt.
    if (touch.Phase != TouchPhase::Start && !m_Fingers.contains(touch.Finger))
        return false;
    m_Fingers[touch.Finger] = touch.Position;

    // Every event lists all the fingers that are down.
    const std::uint32_t time = NowMilliseconds();
    std::vector<wpe_input_touch_event_raw> points;
    for (const auto& [finger, position] : m_Fingers) {
        // Only the finger that changed gets its own phase. With fingers 1 and 2 down and 2
        // lifting, point 1 is a motion, point 2 an up, and the event as a whole an up.
        const TouchPhase phase = finger == touch.Finger ? touch.Phase : TouchPhase::Move;
        points.push_back({TouchType(phase), time, finger, static_cast<int>(position.x), static_cast<int>(position.y)});
    }
    wpe_input_touch_event event{points.data(), points.size(), TouchType(touch.Phase), touch.Finger, time, m_HeldKeys};
    wpe_view_backend_dispatch_touch_event(m_Backend, &event);

    // Erased only after the dispatch, because the list must still contain the lifted finger.
    if (touch.Phase == TouchPhase::End)
        m_Fingers.erase(touch.Finger);
    return touch.Phase != TouchPhase::Move;
}

bool PageInput::Forward(const FocusEvent& focus)
{
    // Only the focused state changes; the page remains visible and in its window, so losing focus
    // does not hide it.
    if (focus.Focused)
        wpe_view_backend_add_activity_state(m_Backend, wpe_view_activity_state_focused);
    else
        wpe_view_backend_remove_activity_state(m_Backend, wpe_view_activity_state_focused);
    return false;
}

bool PageInput::Forward(const ResizeEvent& size)
{
    wpe_view_backend_dispatch_set_size(m_Backend, static_cast<std::uint32_t>(size.Width),
                                       static_cast<std::uint32_t>(size.Height));
    return false;
}

} // namespace Quarro
