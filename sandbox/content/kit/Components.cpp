#include "sandbox/content/kit/Components.h"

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

} // namespace Components

} // namespace Quarro::Sandbox
