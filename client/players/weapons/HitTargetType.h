#pragma once

namespace Quarro {

/// What a bullet met.
enum class HitTargetType {
    None,
    /// Scenery, a vehicle or a melee weapon.
    Common,
    Body,
};

} // namespace Quarro
