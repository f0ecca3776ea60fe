/*
 * Turns the page's touch and mouse reports into pointer events for the `UI` document. The start of
 * a touch takes a slot, later phases find it by the page's id, and the end gives it back. Touches
 * and the mouse then share `Replay`, which remembers where each pointer was last and over which
 * target.
 */
#include "client/interface/pointer/PagePointers.h"

#include "client/interface/ui/UI.h"
#include "engine/ui/UiDocument.h"

#include <algorithm>

namespace Quarro {

namespace {

constexpr int NoSlot = -1;

} // namespace

void PagePointers::OnTouchEvent(PointerPhase phase, int id, Vec2 fraction, const std::string& target)
{
    if (m_Touches.contains(id) == (phase == PointerPhase::Down))
        return;
    // The right side of an assignment is evaluated first, so `TakeSlot` does not count the new
    // touch.
    if (phase == PointerPhase::Down)
        m_Touches[id] = TakeSlot();

    const int slot = m_Touches[id];
    if (phase == PointerPhase::Up)
        m_Touches.erase(id);
    if (slot == NoSlot)
        return;

    // Ids are one above slots: slot 0 holds id 1.
    if (phase == PointerPhase::Up)
        m_TouchIdentificators.Remove(slot + 1);
    const PointerEvent event{.PointerId = PointerEvent::FirstTouchId + slot, .PointerType = PointerKind::Touch};
    Replay(m_Slots[slot], phase, event, fraction, target);
}

void PagePointers::OnMouseEvent(PointerPhase phase, int button, Vec2 fraction, const std::string& target)
{
    Replay(m_Mouse, phase, {.PointerType = PointerKind::Mouse, .Button = button}, fraction, target);
}

void PagePointers::Replay(Pointer& pointer, PointerPhase phase, PointerEvent event, Vec2 fraction,
                          const std::string& target)
{
    event.Position = fraction * UI::Root().Size();
    // Only a move carries a delta; a start elsewhere would otherwise report a jump from the last
    // position.
    if (phase == PointerPhase::Move)
        event.DeltaPosition = event.Position - pointer.LastPosition;
    // Stored before sending, so that a handler that asks for the target gets this event's.
    pointer = {event.Position, target};
    UI::Document().Send(phase, event);
}

/// A sixth finger takes no id, or that id would come round again and cost a later touch its slot.
int PagePointers::TakeSlot()
{
    const auto taken = std::ranges::count_if(m_Touches, [](const auto& touch) { return touch.second != NoSlot; });
    return taken < MaxTouchCount ? m_TouchIdentificators.Get() - 1 : NoSlot;
}

} // namespace Quarro
