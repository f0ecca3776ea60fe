/*
 * Keeps a list of contacts between the trigger volume and what is inside it, and derives
 * everything else from that list. The first contact puts the area among the provider's active
 * waters, and the last one to go takes it out. A listener hears of the water only when its own
 * first contact begins or its last one ends, however many colliders it has.
 */
#include "client/world/water/WaterArea.h"

#include "client/world/water/IWaterListener.h"
#include "client/world/water/SurfaceWaterDataProvider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {
namespace {

using Brinecraft::Keelworks::WaterData::SurfaceWaterDataProvider;

// Climbs from the collider's object to the root, so one collider can report to listeners on
// several levels, such as a part and the whole it belongs to.
std::vector<Component*> ListenersOf(const Collider& collider)
{
    std::vector<Component*> listeners;
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent()) {
        auto* const listener = object->GetComponent<IWaterListener>();
        if (listener && listener->TouchesWaterWith(collider))
            listeners.push_back(dynamic_cast<Component*>(listener));
    }
    return listeners;
}

} // namespace

WaterArea::WaterArea(Collider& volume, const Vec3& center, const WaterShape& shape)
    : m_Volume(volume.WorldBounds()), m_Center(center), m_Shape(shape)
{
    m_TriggerEvents.push_back(volume.OnTriggerEnter.Subscribe([this](Collider& visitor) { OnEnter(visitor); }));
    m_TriggerEvents.push_back(volume.OnTriggerExit.Subscribe([this](Collider& visitor) { EndContactsOf(&visitor); }));
}

bool WaterArea::Contains(const Vec3& point) const
{
    // Only the top is clamped. With the top at 0, a point at height 50 is tested at 0 and can be
    // inside, while one below the bottom stays outside.
    return m_Volume.Contains({point.x, std::min(point.y, m_Volume.Max.y), point.z});
}

WaterPoint WaterArea::SurfaceAt(const Vec3& point) const
{
    return m_Shape.Sample(m_Center, point, Waves::Time());
}

void WaterArea::OnAfterStep()
{
    // A destroyed collider leaves the trigger without notice.
    EndContactsOf(nullptr);
}

void WaterArea::OnDestroy()
{
    // The provider holds plain pointers, so the area must leave its list before it is gone.
    // Listeners get no `OnWaterExit` here.
    SetListed(false);
    OnDestroyed.Raise();
}

void WaterArea::SetListed(bool isListed)
{
    SurfaceWaterDataProvider* const provider = SurfaceWaterDataProvider::Find();
    if (provider && isListed)
        provider->ActiveWaterObjects.push_back(this);
    else if (provider)
        std::erase(provider->ActiveWaterObjects, this);
}

void WaterArea::OnEnter(Collider& visitor)
{
    if (!IsOccupied())
        SetListed(true);
    // The contact without a listener keeps the area occupied even by a collider that nobody
    // listens for.
    m_Contacts.push_back({&visitor, nullptr});
    for (Component* const listener : ListenersOf(visitor)) {
        // Must be asked before the contact is added. When a swimmer's second collider enters, the
        // first one's contact makes this false, and no second call follows.
        const bool wasOutside = !Touches(*listener);
        m_Contacts.push_back({&visitor, listener});
        if (wasOutside)
            dynamic_cast<IWaterListener&>(*listener).OnWaterEnter(*this);
    }
}

// A null visitor matches the contacts whose colliders have been destroyed.
void WaterArea::EndContactsOf(Handle<Collider> visitor)
{
    // The search starts afresh each time, because `OnWaterExit` may lead to changes in the
    // contacts that would invalidate an iterator.
    for (;;) {
        const auto contact = std::ranges::find(m_Contacts, visitor, &Contact::Visitor);
        if (contact == m_Contacts.end())
            return;
        const Handle<Component> listener = contact->Listener;
        m_Contacts.erase(contact);
        if (!IsOccupied())
            SetListed(false);
        // The handle is null for the plain contact, and for a listener that has itself been
        // destroyed.
        if (listener && !Touches(*listener))
            dynamic_cast<IWaterListener&>(*listener).OnWaterExit(*this);
    }
}

bool WaterArea::Touches(const Component& listener) const
{
    return std::ranges::any_of(m_Contacts, [&](const Contact& contact) { return contact.Listener.Get() == &listener; });
}

} // namespace Quarro
