/*
 * Measures, searches and changes an object together with its descendants. The box functions share
 * one helper and differ in the parts they pass to it. The functions that remove components switch
 * them off first, since destruction only takes effect at the end of the frame.
 */
#include "client/core/helpers/SceneUtils.h"

#include "client/core/helpers/F.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Utils {
namespace {

template <class Parts>
Bounds BoundsAround(const SceneObject& object, const Parts& parts)
{
    // Starting from a point at the object keeps the world's origin out of the box, and gives a box
    // without size when there are no parts.
    Bounds bounds{object.Position(), object.Position()};
    for (const auto* part : parts)
        bounds.Enclose(part->WorldBounds());
    return bounds;
}

} // namespace

Bounds GetLocalBounds(SceneObject& object)
{
    return GetLocalBounds(object, object.GetComponentsInTree<Drawable>());
}

Bounds GetLocalBounds(const SceneObject& object, std::span<Drawable* const> renderers)
{
    return BoundsAround(object, renderers);
}

Bounds GetCollidersLocalBounds(SceneObject& object)
{
    return BoundsAround(object, object.GetComponentsInTree<Collider>());
}

SceneObject* FindRecursive(SceneObject& object, std::string_view name)
{
    return object.FindInTree(name, Inactive::Skip);
}

void RemoveColliders(SceneObject& object)
{
    for (Collider* const collider : object.GetComponentsInTree<Collider>()) {
        collider->SetEnabled(false);
        collider->Destroy();
    }
}

void SetupHingeJoint(SceneObject& source, SceneObject& target)
{
    // `source` and `target` must be different objects: otherwise the body and joint set up here
    // would be the ones destroyed at the end.
    auto* sourceJoint = source.GetComponent<HingeJoint>();
    auto* sourceBody = source.GetComponent<RigidBody>();
    if (!sourceJoint || !sourceBody)
        return;

    // A body that the target already has is reused, and its mass and drags are overwritten.
    auto& body = F::GetOrAddComponent<RigidBody>(target);
    body.SetMass(sourceBody->Mass());
    body.SetDrag(sourceBody->Drag());
    body.SetAngularDrag(sourceBody->AngularDrag());
    body.SetInterpolated(true);

    HingeSettings settings = sourceJoint->Settings();
    // The settings are a copy, so only the new hinge becomes unbreakable, whatever force would
    // have broken the old one.
    settings.BreakForce = Joint::Unbreakable;
    F::GetOrAddComponent<HingeJoint>(target).Connect(settings);

    // Until the frame's end the old body would still claim the colliders below it.
    for (Component* replaced : std::initializer_list<Component*>{sourceJoint, sourceBody}) {
        replaced->SetEnabled(false);
        replaced->Destroy();
    }
}

} // namespace Quarro::Utils
