/*
 * Lists the weapons as one table, each row naming its template, its animations, its sounds and the
 * function that draws it.
 */
#include "sandbox/content/weapons/Arsenal.h"

#include "sandbox/content/weapons/Shapes.h"

namespace Quarro::Sandbox::Weapons {

// Values go by position, so a row depends on the order of the fields in Design, and one that stops
// early takes the defaults: the fist has no Draw, and the melee rows have a ClipSize of 0 and use
// no ammunition. Numbers have gaps and are not indexes.
std::vector<Design> Arsenal()
{
    // The order of the animation groups matters: "Repeater" and "Automatic" hold only "Fire", so
    // they stand before "LongGun", which supplies the reload, the aiming and the rest.
    return {
        {0, "Fist", "fist", "Melee", 0, {"Fists"}, "Fist"},
        {1, "BrassKnuckles", "knuckles", "Melee", 0, {"Fists"}, "Fist", Knuckles},
        {3, "Nightstick", "nightstick", "Melee", 1, {"OneHanded"}, "Club", Nightstick},
        {4, "Knife", "knife", "Melee", 1, {"OneHanded"}, "Blade", Knife},
        {5, "Bat", "bat", "Melee", 1, {"TwoHanded"}, "Club", Bat},
        {8, "Katana", "katana", "Melee", 1, {"TwoHanded"}, "Blade", Katana},
        {22, "Colt45", "pistol", "InstantHit", 2, {"Pistol"}, "Pistol", Pistol, 17, 0.08f},
        {23, "Silenced", "silenced", "InstantHit", 2, {"Pistol"}, "Silenced", SilencedPistol, 17, 0.15f},
        {24, "DesertEagle", "heavy", "InstantHit", 2, {"Pistol"}, "HeavyPistol", HeavyPistol, 7, 0.45f},
        {25, "Shotgun", "shotgun", "InstantHit", 3, {"Repeater", "LongGun"}, "Shotgun", Shotgun, 6, 0.1f},
        {27, "CombatShotgun", "combat", "InstantHit", 3, {"LongGun"}, "CombatShotgun", CombatShotgun, 7, 0.08f},
        {29, "MP5", "smg", "InstantHit", 4, {"Automatic", "LongGun"}, "Submachine", SubmachineGun, 30},
        {30, "AK-47", "assault", "InstantHit", 5, {"Automatic", "LongGun"}, "Assault", AssaultRifle, 30, 0.03f},
        {31, "M4", "carbine", "InstantHit", 5, {"Automatic", "LongGun"}, "Carbine", Carbine, 50, 0.01f},
        {33, "Rifle", "rifle", "InstantHit", 6, {"Repeater", "LongGun"}, "Rifle", HuntingRifle, 5, 0.2f},
        {34, "SniperRifle", "sniper", "InstantHit", 6, {"Repeater", "LongGun"}, "Rifle", SniperRifle, 5, 0.4f},
        {43, "Camera", "camera", "Camera", 9, {"Camera"}, "Camera", PhotoCamera, 36, 0.6f},
    };
}

} // namespace Quarro::Sandbox::Weapons
