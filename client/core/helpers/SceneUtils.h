#pragma once

#include "engine/base/Bounds.h"

#include <span>
#include <string_view>

namespace Quarro {

class Drawable;
class SceneObject;

/// Searches cover an object and its active descendants. Main thread only.
namespace Utils {

/// Despite their names these boxes are in world space. Each also holds the object's own position.
Bounds GetLocalBounds(SceneObject& object);
Bounds GetLocalBounds(const SceneObject& object, std::span<Drawable* const> renderers);
Bounds GetCollidersLocalBounds(SceneObject& object);

SceneObject* FindRecursive(SceneObject& object, std::string_view name);

/// They stop colliding at once, and go at the end of the frame.
void RemoveColliders(SceneObject& object);

/// Moves a hinge and its rigid body from `source` to `target`. Nothing happens unless `source` has both.
void SetupHingeJoint(SceneObject& source, SceneObject& target);

} // namespace Utils
} // namespace Quarro
