#pragma once

#include "engine/base/Event.h"

namespace Quarro {

class Collider;

/// What a trigger tells of what enters or leaves it. Its handlers put the trigger among those whose overlaps the step
/// looks for, so that the triggers nobody listens to are never even looked at. Main thread only.
class TriggerEvent : public Event<Collider&> {
public:
    explicit TriggerEvent(Collider& trigger) : m_Trigger(trigger) {}

    Subscription Subscribe(Handler handler);

private:
    Collider& m_Trigger;
};

} // namespace Quarro
