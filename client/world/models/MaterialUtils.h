#pragma once

#include "client/world/definitions/ObjectFlags.h"

#include <cstddef>
#include <memory>
#include <span>

namespace Quarro {

class Drawable;
class Material;
class SceneObject;

/// The units digit of a material's render queue: changed materials sort after the unchanged ones of their queue.
enum class MaterialRenderQueue { Default, DisableCulling, Reflections, Others };

/// Main thread only.
namespace Utils {

/// Applies a definition's flags to a model's materials, and so to every model that shares them.
void SetupPrefabInstance(SceneObject& object, Definitions::ObjectFlags flags);
void SetupPrefabInstance(std::span<Drawable* const> renderers, Definitions::ObjectFlags flags);

void SetMaterialRenderQueue(Material& material, MaterialRenderQueue queue);
void EnableReflections(Material& material);
void ReplaceSharedMaterial(Drawable& renderer, std::size_t index, std::shared_ptr<Material> material);

} // namespace Utils
} // namespace Quarro
