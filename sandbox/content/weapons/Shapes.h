#pragma once

#include "sandbox/content/weapons/Arsenal.h"

/// What the weapons look like. They are a little stouter than life, like the hands that hold them.
namespace Quarro::Sandbox::Weapons {

Shape Knuckles();
Shape Nightstick();
Shape Knife();
Shape Bat();
Shape Katana();

Shape Pistol();
Shape SilencedPistol();
Shape HeavyPistol();
Shape Shotgun();
Shape CombatShotgun();
Shape SubmachineGun();
Shape AssaultRifle();
Shape Carbine();
Shape HuntingRifle();
Shape SniperRifle();
Shape PhotoCamera();

} // namespace Quarro::Sandbox::Weapons
