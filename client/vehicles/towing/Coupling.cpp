/*
 * Joins two vehicles with a joint on the tractor and keeps the towed one's AttachedTo in step: set
 * on construction, cleared on destruction.
 */
#include "client/vehicles/towing/Coupling.h"

#include "client/vehicles/wheeled/Automobile.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {

Coupling::Coupling(Controllers::Automobile& tractor, Controllers::WheeledVehicle& towed,
                   const ConfigurableJointSettings& settings)
    : m_Towed(&towed), m_Joint(&tractor.Object().AddComponent<ConfigurableJoint>())
{
    const Quat rotation = towed.Body().Rotation();
    // The towed body is turned in line only while the joint connects, which makes that pose the
    // joint's rest. A trailer standing at 30 degrees is thus already 30 degrees off rest once
    // turned back.
    towed.Body().SetRotation(tractor.Object().Rotation());
    m_Joint->Connect(settings, towed.Body());
    towed.Body().SetRotation(rotation);

    m_JointBreak = m_Joint->OnBreak.Subscribe([&tractor] { tractor.DetachTrailer(); });
    towed.SetAttachedTo(&tractor);
}

Coupling::~Coupling()
{
    // Either the towed vehicle or the joint may be gone before this object, so each handle is
    // tested.
    if (m_Towed)
        m_Towed->SetAttachedTo(nullptr);
    if (m_Joint) {
        m_Joint->SetEnabled(false);
        m_Joint->Destroy();
    }
}

Controllers::WheeledVehicle* Coupling::Towed() const
{
    return m_Towed.Get();
}

} // namespace Quarro::Vehicles
