/*
 * Shared lookups for abilities that use the weapon in hand: its clips, and the layer and clip that
 * suit the stance. The stance is read anew on every call, so a layer and a clip that belong
 * together should be fetched together, before a crouch can begin or end.
 */
#include "client/players/abilities/WeaponAbility.h"

#include "client/players/Player.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/rig/Character.h"

namespace Quarro {

Players::Player& WeaponAbility::Player() const
{
    return *Owner().Player();
}

bool WeaponAbility::IsCrouching() const
{
    return Owner().IsAbilityTypeActive<Crouch>();
}

const Items::ItemAnimation* WeaponAbility::WeaponAnimation(std::string_view name, int index) const
{
    const Items::WeaponInfo* weapon = Player().Items().ActiveWeapon();
    return weapon ? weapon->GetAnimationInfo(name, index) : nullptr;
}

ClipRef WeaponAbility::WeaponClip(std::string_view name, int index) const
{
    const Items::WeaponInfo* weapon = Player().Items().ActiveWeapon();
    return weapon ? weapon->GetAnimation(name, index) : nullptr;
}

AnimationLayer& WeaponAbility::StanceLayer() const
{
    return IsCrouching() ? Owner().MainLayer() : Owner().UpperBodyLayer();
}

ClipRef WeaponAbility::StanceClip(std::string_view name) const
{
    // Crouched, "Reload" becomes "CrouchReload".
    return IsCrouching() ? WeaponClip("Crouch" + std::string(name)) : WeaponClip(name);
}

void WeaponAbility::ReleaseUpperBody(const StateRef& state)
{
    // If another clip has since taken the layer, it is left playing.
    if (state && state == Owner().UpperBodyLayer().Current())
        FadeOut(Owner().UpperBodyLayer());
}

Subscription WeaponAbility::StopOnWeaponChange()
{
    // The callback holds this ability, so the subscription must not outlive it. It also fires when
    // the same weapon is put in hand again.
    return Player().Items().OnActiveWeaponChange.Subscribe([this](const Items::WeaponInfo*) { StopAbility(); });
}

} // namespace Quarro
