#pragma once

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quarro {

class Collider;
class Mesh;
class RigidBody;

namespace F {

std::vector<SceneObject*> GetFirstLevelChildren(const SceneObject& object);
/// From the parent up to the root.
std::vector<SceneObject*> GetAllParents(const SceneObject& object);
bool IsParentOf(const SceneObject& object, const SceneObject& child);
/// Such as "/Vehicles/saloon/Frames".
std::string GetPath(const SceneObject& object);
void MakeChild(SceneObject& parent, std::span<SceneObject* const> children,
               const std::function<void(SceneObject& parent, SceneObject& child)>& actionPerLoop = {});
int CountObjectsInLayer(Layer layer);

/// The mesh that is drawn on the collider's object, if any. A mesh collider keeps only its triangles.
std::shared_ptr<Mesh> GetSharedMesh(const Collider& collider);
/// The centre of the bounds stands in for a mesh that is not convex.
Vec3 ClosestPointOrBoundsCenter(const Collider& collider, const Vec3& position);
void EnableRigidBody(RigidBody& body);
/// Makes it kinematic, and takes its colliders out of the world.
void DisableRigidBody(RigidBody& body);

/// For an object or a component; nothing happens without one.
template <class T>
void SafeDestroy(T* target)
{
    if (target)
        target->Destroy();
}

inline void SafeDestroyObjectOf(const Component* component)
{
    SafeDestroy(component ? &component->Object() : nullptr);
}

template <class T>
void DestroyComponent(const SceneObject& object)
{
    SafeDestroy(object.GetComponent<T>());
}

template <class T>
T& GetComponentOrThrow(const SceneObject& object)
{
    if (T* component = object.GetComponent<T>())
        return *component;
    throw std::runtime_error(fmt::format("Failed to get component of type: {0}, on game object: {1}",
                                         Text::TypeName(typeid(T)), object.Name()));
}

template <class T>
T* GetComponentOrLogError(const SceneObject& object)
{
    try {
        return &GetComponentOrThrow<T>(object);
    } catch (const std::runtime_error& missing) {
        Log::Error("{}", missing.what());
        return nullptr;
    }
}

template <class T>
T* GetComponentWithName(SceneObject& root, std::string_view name)
{
    for (T* component : root.GetComponentsInTree<T>()) {
        if (component->Object().Name() == name)
            return component;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GetFirstLevelChildrenComponents(const SceneObject& object)
{
    std::vector<T*> found;
    for (const SceneObject* child : object.Children()) {
        for (T* component : child->GetComponents<T>())
            found.push_back(component);
    }
    return found;
}

template <class T>
T* GetTopmostParentComponent(const SceneObject& object)
{
    T* topmost = nullptr;
    for (const SceneObject* parent : GetAllParents(object)) {
        if (T* component = parent->GetComponent<T>())
            topmost = component;
    }
    return topmost;
}

} // namespace F
} // namespace Quarro
