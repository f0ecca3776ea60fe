#pragma once

#include "engine/async/RoutineScope.h"
#include "engine/base/CacheLine.h"
#include "engine/base/Handle.h"
#include "engine/base/LineHeap.h"

#include <array>
#include <concepts>
#include <cstdint>

namespace Quarro {

class SceneObject;

/// The hooks that the scene calls on all who have them, pass by pass.
enum class Hook : std::uint8_t { FixedUpdate, AfterStep, Update, LateUpdate };
inline constexpr std::size_t HookCount = 4;

/// A piece of behaviour on a scene object, made by `SceneObject::AddComponent`. Main thread only.
///
/// A component is live while it is enabled and its object is active. Only live ones get hooks, and only those hooks
/// that their type overrides. A hook's failure is logged.
class alignas(CacheLineBytes) Component : public Tracked, public LineHeapAllocated {
public:
    /// A type that declares its own gets its passes' hooks after all lower orders. Equals go in the order of enabling.
    static constexpr int HookOrder = 0;

    virtual ~Component() = default;

    /// Not to be asked in a constructor: use `OnCreate`.
    SceneObject& Object() const { return *m_Object; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// True from just before `OnEnable` to just before `OnDisable`.
    bool IsLive() const { return m_IsLive; }

    /// Removes this component at the end of the frame.
    void Destroy();
    /// Whether it, or an object above it, is marked for destruction.
    bool IsDestroyed() const;

    /// Owns `task` until this component is destroyed. Being disabled does not stop it.
    template <class T>
    void Start(Task<T> task)
    {
        m_Routines.Start(std::move(task));
    }

    void StopRoutines() { m_Routines.StopAll(); }

    /// Once: inside the add, or when the object first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first pass after it was first enabled.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnAfterStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Once, if `OnCreate` ran. The rest of a tree that is being destroyed can still be reached.
    virtual void OnDestroy() {}

    /// The world pose has changed since anyone last read it. Take note only: this runs inside the setter, and may run
    /// in a job while a body poses its object, so it touches nothing but this component, its own proxy and the
    /// physics queues.
    virtual void OnTransformChanged() {}
    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class HookList;
    friend class Scene;
    friend class SceneObject;

    /// What the scene needs to know of a component's type.
    struct Traits {
        std::array<bool, HookCount> HasHook{};
        bool HasStart = false;
        /// Whether the type overrides `OnTransformChanged`: a pose change visits only those that do.
        bool HasTransformHook = false;
        int Order = 0;
    };

    /// An inherited hook keeps the type `void (Component::*)()`; an override has another, or cannot be named from here.
    template <class T>
    static constexpr Traits TraitsOf()
    {
        using Inherited = void (Component::*)();
        return {.HasHook = {!requires {requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::OnAfterStep), Inherited>; }, !requires {
        requires std::same_as<decltype(&T::OnUpdate), Inherited>;
    }, !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; }
}, .HasStart = !requires { requires std::same_as<decltype(&T::OnStart), Inherited>; }, .HasTransformHook = !requires {
    requires std::same_as<decltype(&T::OnTransformChanged), Inherited>;
}, .Order = T::HookOrder
}; // namespace Quarro
}

/// Runs whichever of the creation, enable and disable hooks are owed.
void Refresh();
/// Runs the last hooks and drops the routines. False when that has been done before.
bool Retire();
void Call(void (Component::*hook)());
using Tracked::Untrack;

SceneObject* m_Object = nullptr;
Traits m_Traits;
std::array<std::uint32_t, HookCount> m_HookPlaces{};
bool m_IsEnabled = true;
bool m_IsLive = false;
bool m_WasCreated = false;
bool m_WasStarted = false;
bool m_IsMarked = false;
bool m_IsRetired = false;
RoutineScope m_Routines;
}
;

} // namespace Quarro
