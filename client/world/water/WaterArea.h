#pragma once

#include "engine/base/Bounds.h"
#include "engine/base/Event.h"
#include "engine/render/Waves.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Quarro {

class Collider;

/// A body of water as swimmers and boats meet it: a trigger volume under a surface with waves.
/// It reports to the `IWaterListener` components of what enters it.
class WaterArea final : public Component {
public:
    /// `volume` is a trigger that never moves; `center` is the middle of the surface at rest.
    WaterArea(Collider& volume, const Vec3& center, const WaterShape& shape);

    Event<> OnDestroyed;

    /// Whether the point is over or in this water, and not beside it or below its bottom.
    bool Contains(const Vec3& point) const;
    /// The surface above or below a point, as it is drawn now.
    WaterPoint SurfaceAt(const Vec3& point) const;
    float WaveHeight(const Vec3& point) const { return SurfaceAt(point).Height; }
    /// Whether any collider is inside.
    bool IsOccupied() const { return !m_Contacts.empty(); }

    void OnAfterStep() override;
    void OnDestroy() override;

private:
    /// A collider inside the volume has one contact without a listener, and one for each that it belongs to.
    struct Contact {
        Handle<Collider> Visitor;
        Handle<Component> Listener;
    };

    /// Among the water data provider's active areas.
    void SetListed(bool isListed);
    void OnEnter(Collider& visitor);
    void EndContactsOf(Handle<Collider> visitor);
    bool Touches(const Component& listener) const;

    Bounds m_Volume;
    Vec3 m_Center;
    WaterShape m_Shape;
    std::vector<Contact> m_Contacts;
    Subscriptions m_TriggerEvents;
};

} // namespace Quarro
