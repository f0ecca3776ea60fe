/*
 * Turns vectors, colours and collider settings into the JSON that a model's components are made
 * of.
 */
#include "sandbox/content/kit/Components.h"

#include <algorithm>

namespace Quarro::Sandbox {

Json JsonOf(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

Json JsonOf(Color color)
{
    return {color.R, color.G, color.B, color.A};
}

namespace Components {

Json BoxCollider(Vec3 center, Vec3 size)
{
    return {{"type", "BoxCollider"}, {"center", JsonOf(center)}, {"size", JsonOf(size)}};
}

Json SphereCollider(Vec3 center, float radius)
{
    return {{"type", "SphereCollider"}, {"center", JsonOf(center)}, {"radius", radius}};
}

Json CapsuleCollider(Vec3 center, float radius, float height)
{
    return {{"type", "CapsuleCollider"}, {"center", JsonOf(center)}, {"radius", radius}, {"height", height}};
}

Json MeshCollider(std::optional<MeshId> mesh)
{
    Json collider{{"type", "MeshCollider"}};
    // Without a mesh the key is missing, not null.
    if (mesh)
        collider["mesh"] = *mesh;
    return collider;
}

Json ConvexCollider(std::optional<MeshId> mesh)
{
    Json collider = MeshCollider(mesh);
    collider["convex"] = true;
    return collider;
}

// Goes through the nodes, not the meshes, so a mesh that two nodes share is listed for both. If
// node 3 has the surfaces Brick and Glowing, asking for Glowing gives renderer 3, index 1. The
// index is also the primitive's place in the written mesh, as GlbWriter keeps the order of the
// surfaces.
Json SlotsOf(const Model& model, const std::vector<std::string_view>& materials)
{
    Json slots = Json::array();
    for (NodeId node = 0; node < std::ssize(model.Nodes()); ++node) {
        const std::optional<MeshId> mesh = model.Node(node).Mesh;
        for (int slot = 0; mesh && slot < std::ssize(model.Mesh(*mesh).Surfaces()); ++slot) {
            if (std::ranges::count(materials, model.Mesh(*mesh).Surfaces()[slot].Material) > 0)
                slots.push_back({{"renderer", node}, {"index", slot}});
        }
    }
    return slots;
}

} // namespace Components

} // namespace Quarro::Sandbox
