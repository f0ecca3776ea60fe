#pragma once

namespace Quarro::Sandbox {

class ContentSet;

/// The list of items, and the weapons' models and definitions.
void AddWeapons(ContentSet& content);
/// The clips of aiming, firing, reloading and striking, and their groups.
void AddWeaponClips(ContentSet& content);
void AddWeaponSounds(ContentSet& content);
/// What a shot shows at the muzzle and where it lands.
void AddShotEffects(ContentSet& content);

} // namespace Quarro::Sandbox
