#pragma once

namespace Quarro::Physics {

/// Lets templates carry colliders, rigid bodies and hinges.
void AddComponentReaders();

} // namespace Quarro::Physics
