#pragma once

namespace Quarro {
class SceneObject;
}

namespace Quarro::Vehicles {

/// Copies an object and those below it, with their names, local poses, meshes and colliders, under `parent`.
SceneObject& CopyPart(const SceneObject& source, SceneObject& parent);

} // namespace Quarro::Vehicles
