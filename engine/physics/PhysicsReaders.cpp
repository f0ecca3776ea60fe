/*
 * Turns the stored fields of physics components into factories that add those components to an
 * object. The work has two phases: a reader takes every value from the source at once, and the
 * factory it returns carries copies of them and can run later. Colliders share one helper for
 * their common part, while bodies and hinges build their factories themselves.
 * `AddComponentReaders` ties each reader to its component's name.
 */
#include "engine/physics/PhysicsReaders.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ComponentReaders.h"
#include "engine/assets/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Quarro::Physics {
namespace {

/// Adds a collider of one type, with what all colliders have in common, and lets `shape` do the rest.
template <class Type, class Shape>
ComponentFactory ColliderFactory(const ComponentSource& source, Shape shape)
{
    // The trigger flag is read now, while the source is at hand, and stored by value. The factory
    // holds no reference to the source, so it does not depend on how long that lives.
    return [shape, isTrigger = source.Get("isTrigger", false)](SceneObject& object, const TemplateNodes&) {
        Type& collider = object.AddComponent<Type>();
        collider.SetTrigger(isTrigger);
        shape(collider);
    };
}

ComponentFactory ReadBox(const ComponentSource& source)
{
    const Vec3 center = source.Get("center", Vec3());
    const Vec3 size = source.Get("size", Vec3(1.0f));
    // Capturing by value matters here, since the locals are gone when the factory runs.
    return ColliderFactory<BoxCollider>(source, [=](BoxCollider& box) {
        box.SetCenter(center);
        box.SetSize(size);
    });
}

ComponentFactory ReadSphere(const ComponentSource& source)
{
    const Vec3 center = source.Get("center", Vec3());
    const float radius = source.Get("radius", 0.5f);
    return ColliderFactory<SphereCollider>(source, [=](SphereCollider& sphere) {
        sphere.SetCenter(center);
        sphere.SetRadius(radius);
    });
}

ComponentFactory ReadCapsule(const ComponentSource& source)
{
    static constexpr std::array<std::string_view, 3> AxisNames{"X", "Y", "Z"};
    const Vec3 center = source.Get("center", Vec3());
    const float radius = source.Get("radius", 0.5f);
    const float height = source.Get("height", 1.0f);
    // With no fields given, a capsule has a radius of 0.5, a height of 1 and lies along y.
    const CapsuleAxis direction = source.GetEnum("direction", AxisNames, CapsuleAxis::Y);
    return ColliderFactory<CapsuleCollider>(source, [=](CapsuleCollider& capsule) {
        capsule.SetCenter(center);
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
        capsule.SetDirection(direction);
    });
}

ComponentFactory ReadMesh(const ComponentSource& source)
{
    // The source's own mesh stands in only when no mesh field exists. A field that leads to no
    // mesh is an error, not a reason to fall back.
    const std::shared_ptr<Mesh> mesh = source.Has("mesh") ? source.MeshAt(source.At("mesh")) : source.OwnMesh();
    if (!mesh)
        throw AssetError("a MeshCollider has no mesh");

    const bool isConvex = source.Get("convex", false);
    // The constructor may drop every triangle, so a mesh that exists can still end up empty here.
    // Such a collider is still added, but has no shape.
    const auto triangles = std::make_shared<const CollisionMesh>(mesh->Positions, mesh->Indices);
    if (!triangles->IsEmpty()) {
        // Built here, on the worker, rather than in the frame that first needs it.
        if (isConvex)
            triangles->Hull();
        else
            triangles->Tree();
    }
    // The factory shares ownership of the triangles, so every collider it makes uses the same tree
    // and hull, and they outlive any single object.
    return ColliderFactory<MeshCollider>(source, [=](MeshCollider& collider) {
        collider.SetSharedMesh(triangles);
        collider.SetConvex(isConvex);
    });
}

ComponentFactory ReadBody(const ComponentSource& source)
{
    const float mass = source.Get("mass", 1.0f);
    const float drag = source.Get("drag", 0.0f);
    const float angularDrag = source.Get("angularDrag", 0.05f);
    const bool useGravity = source.Get("useGravity", true);
    const bool isKinematic = source.Get("isKinematic", false);
    return [=](SceneObject& object, const TemplateNodes&) {
        // A body that is already on the object wins and keeps its own settings; these are dropped.
        if (object.GetComponent<RigidBody>())
            return;
        RigidBody& body = object.AddComponent<RigidBody>();
        body.SetMass(mass);
        body.SetDrag(drag);
        body.SetAngularDrag(angularDrag);
        body.SetUseGravity(useGravity);
        body.SetKinematic(isKinematic);
        // Not read from the source: each body made here is interpolated.
        body.SetInterpolated(true);
    };
}

ComponentFactory ReadHinge(const ComponentSource& source)
{
    HingeSettings settings;
    source.Read("anchor", settings.Anchor);
    source.Read("axis", settings.Axis);
    source.Read("breakForce", settings.BreakForce);
    // Leaving the group out differs from leaving it empty. Without it the hinge turns freely,
    // while an empty one gives limits of 0 to 0 and locks it.
    if (source.Has("limits")) {
        const Fields limits = source.At("limits");
        settings.Limits = {limits.Get("min", 0.0f), limits.Get("max", 0.0f)};
    }
    if (source.Has("spring")) {
        const Fields spring = source.At("spring");
        // The values are matched by position, so they must keep the member order of `HingeSpring`:
        // stiffness, damper, target. Swapping two floats there would still compile. The same goes
        // for the limits and the motor.
        settings.Spring = {spring.Get("spring", 0.0f), spring.Get("damper", 0.0f), spring.Get("targetPosition", 0.0f)};
    }
    if (source.Has("motor")) {
        const Fields motor = source.At("motor");
        // A motor without a force gets 0, which clamps its torque to nothing.
        settings.Motor = {motor.Get("targetVelocity", 0.0f), motor.Get("force", 0.0f), motor.Get("freeSpin", false)};
    }
    // `Connect` runs with the object in place, because it takes the poses at that moment as the
    // rest pose.
    return
        [settings](SceneObject& object, const TemplateNodes&) { object.AddComponent<HingeJoint>().Connect(settings); };
}

} // namespace

void AddComponentReaders()
{
    ComponentReaders::Add("BoxCollider", ReadBox);
    ComponentReaders::Add("SphereCollider", ReadSphere);
    ComponentReaders::Add("CapsuleCollider", ReadCapsule);
    ComponentReaders::Add("MeshCollider", ReadMesh);
    ComponentReaders::Add("RigidBody", ReadBody);
    // A hinge acts on the rigid body of its object, which has to be there when it connects, so it
    // gets a stage of its own.
    ComponentReaders::Add("HingeJoint", ReadHinge, ComponentStage::Link);
}

} // namespace Quarro::Physics
