/*
 * Adds the handler first, then calls `Listen`, which does nothing until the trigger is attached;
 * `Attach` makes up for it.
 */
#include "engine/physics/TriggerEvent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace Quarro {

Subscription TriggerEvent::Subscribe(Handler handler)
{
    Subscription subscription = Event::Subscribe(std::move(handler));
    m_Trigger.Proxy().Listen();
    return subscription;
}

} // namespace Quarro
