/*
 * Walks the scene tree to list, name, count and reparent objects, and takes rigid bodies in and
 * out of the simulation. The lists it returns are copies of plain pointers: they stay unchanged
 * when the tree does, and own nothing.
 */
#include "client/core/helpers/general/Hierarchy.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace Quarro::F {
namespace {

void SetSimulated(RigidBody& body, bool isSimulated)
{
    body.SetKinematic(!isSimulated);
    for (Collider* collider : body.Object().GetComponentsInTree<Collider>()) {
        // A collider below this body may belong to another body nested in the tree. The lookup
        // upwards then finds that one, and the collider keeps its state.
        if (collider->Object().GetComponentInParents<RigidBody>() == &body)
            collider->SetEnabled(isSimulated);
    }
}

} // namespace

std::vector<SceneObject*> GetFirstLevelChildren(const SceneObject& object)
{
    const std::span<SceneObject* const> children = object.Children();
    return {children.begin(), children.end()};
}

std::vector<SceneObject*> GetAllParents(const SceneObject& object)
{
    std::vector<SceneObject*> parents;
    // Starts at the parent, so a root gives an empty list. GetTopmostParentComponent relies on the
    // nearest coming first.
    for (SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
        parents.push_back(parent);
    return parents;
}

bool IsParentOf(const SceneObject& object, const SceneObject& child)
{
    // The first test keeps an object from counting as its own parent, whatever IsUnder answers for
    // it.
    return &child != &object && child.IsUnder(object);
}

std::string GetPath(const SceneObject& object)
{
    // Recursion ends at the root, which gives "/Vehicles"; its child then appends "/saloon".
    // Siblings of the same name share a path.
    return (object.Parent() ? GetPath(*object.Parent()) : "") + '/' + object.Name();
}

void MakeChild(SceneObject& parent, std::span<SceneObject* const> children,
               const std::function<void(SceneObject&, SceneObject&)>& actionPerLoop)
{
    // `children` may be the very list that reparenting changes.
    for (SceneObject* child : std::vector(children.begin(), children.end())) {
        child->SetParent(&parent);
        // Runs after the move, so the action sees the new parent. Calling an empty std::function
        // would throw.
        if (actionPerLoop)
            actionPerLoop(parent, *child);
    }
}

int CountObjectsInLayer(Layer layer)
{
    int count = 0;
    for (SceneObject* root : Scene::Get().Roots())
        root->ForEachInTree([&](const SceneObject& object) { count += object.GetLayer() == layer; });
    return count;
}

std::shared_ptr<Mesh> GetSharedMesh(const Collider& collider)
{
    const auto* renderer = collider.Object().GetComponent<MeshRenderer>();
    return renderer ? renderer->SharedMesh() : nullptr;
}

Vec3 ClosestPointOrBoundsCenter(const Collider& collider, const Vec3& position)
{
    const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
    // The cast gives null for other kinds of collider, so they go to the physics query as convex
    // meshes do. For a mesh that is not convex, `position` plays no part.
    return mesh && !mesh->IsConvex() ? collider.WorldBounds().Center() : Physics::ClosestPoint(collider, position);
}

void EnableRigidBody(RigidBody& body)
{
    SetSimulated(body, true);
}

void DisableRigidBody(RigidBody& body)
{
    SetSimulated(body, false);
}

} // namespace Quarro::F
