#pragma once

namespace Quarro {

class Character;

/// Puts a trigger and a `BodyHitBox` on those bones of the rig that can be hit. They last as long as its model.
void AddHitBoxes(const Character& character);

} // namespace Quarro
