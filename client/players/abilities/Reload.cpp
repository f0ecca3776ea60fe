/*
 * Plays the reload clip on the layer that fits the stance, times the weapon's sounds against it,
 * and refills the weapon when the clip ends. AbilityStarted sets all of this up, and Finish is
 * queued for the end of the clip. AbilityStopped gives back the layer and the subscription without
 * refilling, so a reload that is broken off adds nothing.
 */
#include "client/players/abilities/Reload.h"

#include "client/players/Player.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/rig/Character.h"
#include "client/players/weapons/Weapon.h"

namespace Quarro {

namespace {

constexpr float ReloadVolume = 0.7f;

} // namespace

Reload::Reload() : WeaponAbility({.DefaultStartType = AbilityStartType::Manual, .DefaultUseRotationInput = false}) {}

bool Reload::HasMainLayer() const
{
    // Without the null check, having no state could match a layer that plays nothing.
    return m_AnimationState && m_AnimationState == Owner().MainLayer().Current();
}

bool Reload::CanStartAbility()
{
    // A late aim record must not pull a remote player out of a seat.
    return Player().Weapon() && !Player().InVehicle();
}

bool Reload::ShouldStopActiveAbility(const Ability& activeAbility) const
{
    return !activeAbility.Is<Aiming, Crouch>();
}

void Reload::AbilityStarted()
{
    // More cartridges for the same weapon also put it in hand, and must not leave it empty.
    m_WeaponChanged = Player().Items().OnActiveWeaponChange.Subscribe(
        [this, weapon = Handle<Weapon>(Player().Weapon())](const Items::WeaponInfo*) {
            if (!weapon || weapon.Get() != Player().Weapon())
                StopAbility();
        });

    m_AnimationState = Play(StanceLayer(), StanceClip("Reload"), DefaultFade, PlayFrom::Start);
    if (m_AnimationState)
        ScheduleSounds();
    else
        Player().Weapon()->PlaySound("Reload", ReloadVolume);
    OnClipTime(m_AnimationState, 1.0f, [this] { Finish(); });
}

void Reload::AbilityStopped(bool /*force*/)
{
    // The member is emptied first, so HasMainLayer() is false from here on. A reload that began
    // crouched holds the main layer, which ReleaseUpperBody leaves alone.
    ReleaseUpperBody(std::exchange(m_AnimationState, nullptr));
    m_WeaponChanged.Reset();
}

void Reload::ScheduleSounds()
{
    const Items::ItemSoundGroup* sounds = Player().Weapon()->Info().SoundGroup;
    if (!sounds)
        return;
    for (const Items::WeaponReloadSound& sound : sounds->Variants("Reload")) {
        // StartTime is on the scale where 1.0 ends the clip, so 0.4 sounds two fifths of the way
        // in. The callback refers to the entry itself, so the item's data must outlive the clip.
        OnClipTime(m_AnimationState, sound.StartTime,
                   [this, &sound] { Player().Weapon()->PlaySound(sound.AudioClip(), ReloadVolume); });
    }
}

void Reload::Finish()
{
    // The refill comes first so that the HUD shows the new count.
    Player().Weapon()->Reload();
    Player().Weapon()->UpdateHUD();
    StopAbility();
}

} // namespace Quarro
