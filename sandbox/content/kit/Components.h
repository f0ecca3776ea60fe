#pragma once

#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "sandbox/content/kit/Model.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quarro::Sandbox {

/// [x, y, z]
Json JsonOf(Vec3 vector);
/// [r, g, b, a]
Json JsonOf(Color color);

/// The components that many templates carry, ready for `Model::AddComponent`.
namespace Components {

Json BoxCollider(Vec3 center, Vec3 size);
Json SphereCollider(Vec3 center, float radius);
/// Upright; `height` includes both round ends.
Json CapsuleCollider(Vec3 center, float radius, float height);
/// The triangles of `mesh` as they are; without one, of the node's own mesh.
Json MeshCollider(std::optional<MeshId> mesh = std::nullopt);
/// The convex hull of `mesh`; without one, of the node's own mesh.
Json ConvexCollider(std::optional<MeshId> mesh = std::nullopt);

/// The list of {"renderer", "index"} by which model data names every slot that is drawn with one of the materials.
Json SlotsOf(const Model& model, const std::vector<std::string_view>& materials);

} // namespace Components

} // namespace Quarro::Sandbox
