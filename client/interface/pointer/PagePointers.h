#pragma once

#include "client/core/helpers/Identificators.h"
#include "engine/ui/PointerEvent.h"

#include <array>
#include <map>
#include <string>

namespace Quarro {

/// Replays in the `UI` layer the touches and mouse actions that the page did not use itself. Positions are fractions
/// of the page from its top left; a target is the name of the page's element under the pointer.
class PagePointers {
public:
    /// Further fingers are followed but not replayed.
    static constexpr int MaxTouchCount = 5;

    /// A start of a touch that is already down, and anything else of one that is not, is ignored.
    void OnTouchEvent(PointerPhase phase, int id, Vec2 fraction, const std::string& target);
    void OnMouseEvent(PointerPhase phase, int button, Vec2 fraction, const std::string& target);

    const std::string& TouchTarget(int slot) const { return m_Slots.at(slot).Target; }
    const std::string& MouseTarget() const { return m_Mouse.Target; }

private:
    struct Pointer {
        Vec2 LastPosition;
        std::string Target;
    };

    static void Replay(Pointer& pointer, PointerPhase phase, PointerEvent event, Vec2 fraction,
                       const std::string& target);
    int TakeSlot();

    Identificators m_TouchIdentificators;
    /// From the page's id to a slot, or to `NoSlot`.
    std::map<int, int> m_Touches;
    std::array<Pointer, MaxTouchCount> m_Slots;
    Pointer m_Mouse;
};

} // namespace Quarro
