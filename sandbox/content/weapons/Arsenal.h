#pragma once

#include "sandbox/content/kit/MeshBuilder.h"

#include <optional>
#include <string>
#include <vector>

namespace Quarro::Sandbox::Weapons {

/// A weapon as it is drawn: the middle of the fist is the origin, a barrel runs along z and a blade along y.
struct Shape {
    MeshBuilder Mesh;
    /// Where a shot leaves, or a lens looks out.
    std::optional<Vec3> Muzzle{};
    /// How far above the fist a weapon that is swung can hurt; 0 for the others.
    float Reach = 0.0f;
};

/// One of the things that a player can hold.
struct Design {
    /// What a server gives it by.
    int Number = 0;
    /// The item's id, which is also the name of its template.
    std::string Id;
    /// What a player asks for it by.
    std::string Word;
    /// "Melee", "InstantHit" or "Camera".
    std::string Use;
    int Slot = 0;
    /// Searched in this order.
    std::vector<std::string> AnimationGroups;
    std::string SoundGroup;
    /// Null for the bare hand.
    Shape (*Draw)() = nullptr;
    int ClipSize = 0;
    /// Seconds between the end of one shot's clip and the next shot.
    float ShotDelay = 0.0f;

    bool UsesAmmunition() const { return ClipSize > 0; }
};

std::vector<Design> Arsenal();

} // namespace Quarro::Sandbox::Weapons
