#pragma once

#include "client/players/abilities/Ability.h"

#include <string_view>

namespace Quarro::Players {
class Player;
}

namespace Quarro::Items {
struct ItemAnimation;
}

namespace Quarro {

/// An ability that a player performs with whatever is in hand, bare fists included.
class WeaponAbility : public Ability {
protected:
    using Ability::Ability;

    Players::Player& Player() const;
    bool IsCrouching() const;

    /// Of the active weapon; null where it has none of that name.
    const Items::ItemAnimation* WeaponAnimation(std::string_view name, int index = 0) const;
    ClipRef WeaponClip(std::string_view name, int index = 0) const;

    /// Upright, a weapon is handled on the upper-body layer; crouched, on the main one, with the clip's "Crouch" twin.
    AnimationLayer& StanceLayer() const;
    ClipRef StanceClip(std::string_view name) const;

    /// Gives the upper body back to the main layer, if this state is what holds it.
    void ReleaseUpperBody(const StateRef& state);
    /// The ability is asked to stop whenever a weapon is put in hand, for as long as the result is kept.
    [[nodiscard]] Subscription StopOnWeaponChange();
};

} // namespace Quarro
