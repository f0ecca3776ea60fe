#pragma once

#include "engine/base/Event.h"

namespace Quarro {

class Collider;

/// What a trigger tells of what enters or leaves it. Its handlers put the trigger among those whose overlaps the step
/// looks for, so that the triggers nobody listens to are never even looked at. Main thread only.
class TriggerEvent : public Event<Collider&> {
public:
    explicit TriggerEvent(Collider& trigger) : m_Trigger(trigger) {}

    /// Hides the plain event's: a handler added through an `Event<Collider&>&` would not enlist the trigger, and it
    /// would hear nothing.
    Subscription Subscribe(Handler handler);

private:
    Collider& m_Trigger;
};

} // namespace Quarro
