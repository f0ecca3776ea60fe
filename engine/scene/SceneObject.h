#pragma once

#include "engine/base/CacheLine.h"
#include "engine/base/Handle.h"
#include "engine/base/LineHeap.h"
#include "engine/base/Math.h"
#include "engine/scene/ChildList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// Which pose a change of parent leaves as it is.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene's tree: a name, a pose, a layer and components. The scene owns it. A pointer is good until the
/// end of the frame; keep a `Handle` for longer. Main thread only, since even reading a world pose may compute it, with
/// three exceptions, while the main thread waits for the jobs and changes nothing. Jobs may read world poses below
/// anchors: objects whose world pose the main thread has read since they last moved, each read below by one job alone,
/// or by many once `Anchor` has marked it. A job reads only objects below one of its own anchors with no other job's
/// anchor in between. Then what working out a pose writes (each stale pose on the way up, and a mark on the first
/// parent that was up to date, unless it has the mark) belongs to that job. A job may pose objects that no other job
/// touches with `SetLocalPoseIfStale`. And a job may pose a child of an anchor with any setter, when no other job
/// touches the child's tree and what listens in there touches nothing else (see `Component::OnTransformChanged`).
class alignas(CacheLineBytes) SceneObject final : public Tracked, public LineHeapAllocated {
public:
    /// An active object on the default layer, at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Removes this object, and whatever is below it by then, at the end of the frame.
    void Destroy();
    /// Whether it, or an object above it, is marked for destruction.
    bool IsDestroyed() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    Layer GetLayer() const { return m_Layer; }
    void SetLayer(Layer layer);

    /// Its own switch.
    bool IsActiveSelf() const { return m_IsActiveSelf; }
    /// Whether it and everything above it are switched on.
    bool IsActive() const { return m_IsActive; }
    void SetActive(bool active);

    // The tree

    SceneObject* Parent() const { return m_Parent; }
    SceneObject& Root();
    /// Copy the list to walk it while changing the tree.
    std::span<SceneObject* const> Children() const { return m_Children; }
    /// Becomes the last child. Throws when `parent` is this object or lies below it.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// Also true for `ancestor` itself.
    bool IsUnder(const SceneObject& ancestor) const;
    /// A child by name, or a descendant by a path such as "Frames/rudder". Inactive ones count.
    SceneObject* Find(std::string_view path) const;
    /// The first object of that name, depth first, starting with this one.
    SceneObject* FindInTree(std::string_view name, Inactive inactive = Inactive::Include);

    /// Visits this object and its descendants, depth first. `Inactive::Skip` leaves out descendants that are switched
    /// off.
    template <class Visit>
    void ForEachInTree(Visit&& visit, Inactive inactive = Inactive::Include)
    {
        visit(*this);
        for (std::size_t index = 0; index < m_Children.size(); ++index) {
            if (m_Children[index]->IsSearched(inactive))
                m_Children[index]->ForEachInTree(visit, inactive);
        }
    }

    // The pose in the parent's axes

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalEulerAngles() const { return Math::ToEuler(m_LocalRotation); }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Math::FromEuler(degrees)); }
    void SetLocalScale(const Vec3& scale);
    void SetLocalPose(const Vec3& position, const Quat& rotation);
    /// Sets the whole local pose, but only where the world pose is stale already: then nothing below needs marking and
    /// no one needs telling, so a job may do it for objects that no other job touches while the main thread waits.
    /// False, with nothing changed, where the world pose is up to date.
    bool SetLocalPoseIfStale(const Vec3& position, const Quat& rotation, const Vec3& scale);

    // The pose in the world

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    /// Along the object's own axes. It leaves out the skew of a turned child of an unevenly scaled parent.
    Vec3 Scale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Math::FromEuler(degrees)); }
    void SetPose(const Vec3& position, const Quat& rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    const Mat4& LocalToWorld() const;
    /// Works out the world pose, and marks that one below may have been worked out since: jobs may then read and pose
    /// below it side by side. Main thread only.
    void Anchor() const;
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
    /// An axis scaled to nothing gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Directions are turned, not scaled.
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const { return glm::conjugate(Rotation()) * world; }

    // Components. A search gives them in the order of adding, and `T` may be a base class or an interface.

    /// On an active object the component's creation and enable hooks run before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::TraitsOf<T>());
        return added;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const std::unique_ptr<Component>& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        CollectComponents(found);
        return found;
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetComponentInParents() const
    {
        T* found = GetComponent<T>();
        return found || !m_Parent ? found : m_Parent->GetComponentInParents<T>();
    }

    /// On this object or the first below it, depth first.
    template <class T>
    T* GetComponentInTree(Inactive inactive = Inactive::Skip) const
    {
        T* found = GetComponent<T>();
        for (std::size_t index = 0; !found && index < m_Children.size(); ++index) {
            if (m_Children[index]->IsSearched(inactive))
                found = m_Children[index]->GetComponentInTree<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInTree(Inactive inactive = Inactive::Skip)
    {
        std::vector<T*> found;
        ForEachInTree([&](const SceneObject& object) { object.CollectComponents(found); }, inactive);
        return found;
    }

private:
    friend class Scene;

    explicit SceneObject(std::string name) : m_Name(std::move(name)) {}

    template <class T>
    void CollectComponents(std::vector<T*>& found) const
    {
        for (const std::unique_ptr<Component>& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
    }

    bool IsSearched(Inactive inactive) const { return m_IsActiveSelf || inactive == Inactive::Include; }
    void Attach(std::unique_ptr<Component> component, const Component::Traits& traits);
    void Link(SceneObject* parent);
    std::vector<SceneObject*> ListTree();
    void RefreshActivity();
    void TellLiveComponents(void (Component::*hook)());
    void InvalidateWorldPose();
    /// Keeps the count and the first of the transform listeners when `component` leaves.
    void Forget(const Component& component);
    void ComputeWorldPose() const;

    // A pose change walks the tree below as far as poses were worked out, so what that walk reads comes first, in the
    // object's first line, with the parent that working out a pose reads. The second holds the local pose and the world
    // rotation, and the matrix has the third to itself: working out a bone's pose touches three lines of it, and a walk
    // only one. The fourth holds the components, which a walk reads only where two or more of them listen.
    ChildList m_Children;
    mutable bool m_IsWorldPoseStale = true; ///< If it is, so is every pose below.
    /// Whether a child's world pose may have been worked out since this one's last went stale. Without, the walk
    /// has nothing to do below, and need not read the children at all.
    mutable bool m_HasFreshChild = false;
    /// The components whose type has `OnTransformChanged`; most bones have none, and the walk need not visit theirs.
    std::uint16_t m_TransformListeners = 0;
    Layer m_Layer = Layer::Default;
    bool m_IsActiveSelf = true;
    bool m_IsActive = true;
    bool m_IsMarked = false;
    /// The first of those: a bone with one hit box is told without a look at its list of components.
    Component* m_FirstTransformListener = nullptr;
    SceneObject* m_Parent = nullptr;

    alignas(CacheLineBytes) Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1.0f};
    mutable Quat m_Rotation;
    alignas(CacheLineBytes) mutable Mat4 m_LocalToWorld;

    std::vector<std::unique_ptr<Component>> m_Components;
    std::string m_Name;
    std::size_t m_PlaceInScene = 0;
};

} // namespace Quarro
