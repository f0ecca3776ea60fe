#pragma once

#include "engine/base/Handle.h"

#include <utility>
#include <vector>

namespace Quarro {
class Collider;
class RigidBody;
} // namespace Quarro

namespace Quarro::Physics {

struct TriggerGroup;

/// What a job that poses one body's object would add to the simulation's queues. While a thread holds them, the
/// queues take what that thread adds into these lists instead; the main thread adds the lists to the queues
/// afterwards, body after body, so that the queues read as if the bodies had been posed one after another.
struct HeldQueues {
    std::vector<Handle<Collider>> Colliders;
    std::vector<Handle<RigidBody>> Bodies;
    std::vector<TriggerGroup*> Groups;

    void Clear()
    {
        Colliders.clear();
        Bodies.clear();
        Groups.clear();
    }

    /// Those that this thread holds now, if any.
    static HeldQueues* OfThisThread() { return t_Held; }

    /// Holds `held` on this thread for its lifetime.
    class Scope {
    public:
        explicit Scope(HeldQueues& held) : m_Before(std::exchange(t_Held, &held)) {}
        ~Scope() { t_Held = m_Before; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        HeldQueues* m_Before;
    };

private:
    static inline thread_local HeldQueues* t_Held = nullptr;
};

} // namespace Quarro::Physics
