/*
 * Rebuilds an object and its subtree under another parent, carrying over transforms, layers,
 * active states, mesh renderers and colliders but no other components.
 */
#include "client/vehicles/parts/PartCopy.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

SceneObject& CopyPart(const SceneObject& source, SceneObject& parent)
{
    SceneObject& copy = SceneObject::Create(source.Name(), &parent);
    copy.SetLocalPose(source.LocalPosition(), source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    copy.SetLayer(source.GetLayer());
    copy.SetActive(source.IsActiveSelf());

    // A renderer that is off stays off in the copy, so whoever hides the source must copy it
    // first.
    for (const MeshRenderer* renderer : source.GetComponents<MeshRenderer>())
        copy.AddComponent<MeshRenderer>(renderer->SharedMesh(), renderer->SharedMaterials())
            .SetEnabled(renderer->IsEnabled());
    for (const Collider* collider : source.GetComponents<Collider>())
        collider->CopyTo(copy);
    // The new object becomes the parent, so local poses hold at each depth.
    for (const SceneObject* child : source.Children())
        CopyPart(*child, copy);
    return copy;
}

} // namespace Quarro::Vehicles
