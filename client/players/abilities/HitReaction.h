#pragma once

#include "client/players/rig/Bone.h"
#include "engine/base/Math.h"

#include <optional>
#include <string>

namespace Quarro {

/// Where the attacker stands.
enum class TakeDamageSide { Left, Right, Back, Front };

/// What a hit was made with, as far as the body's reaction cares.
enum class Attack {
    Photo,
    Shot,
    /// A blow with a fist or a melee weapon, struck while standing.
    Strike,
    /// A butt kick, or a blow struck in passing.
    Shove,
};

/// Chooses the clip with which a body answers a hit.
struct HitReaction {
    Attack Kind = Attack::Shove;
    TakeDamageSide Side = TakeDamageSide::Front;
    Bone Struck = Bone::LastBone;
    /// The attacker's weapon has its own clip for a strike from the front.
    std::optional<std::string> StrikeClip{};

    /// Exactly between two sides counts as the front.
    static TakeDamageSide GetSide(Vec3 forward, Vec3 towardsAttacker);

    /// Under "Assets/Animations/", without its ending; none where the body shows nothing.
    std::optional<std::string> GetAnimationName() const;
    /// Whether the legs are left out of it.
    bool IsUpperBody() const;
};

} // namespace Quarro
