#pragma once

#include "client/vehicles/parts/VehiclePart.h"
#include "client/vehicles/towing/Coupling.h"
#include "engine/assets/AssetHandle.h"

#include <optional>

namespace Quarro {
struct AudioClip;
}

namespace Quarro::Vehicles {

class Hookup;

/// The plate on a tractor unit that a semi-trailer rests on. It couples by itself when a free trailer's hookup comes
/// near. While they are coupled the two pass through each other.
class TruckSaddle final : public VehiclePart {
public:
    void SetVehicle(Controllers::Automobile& tractor);
    Controllers::WheeledVehicle* Trailer() const { return m_Coupling ? m_Coupling->Towed() : nullptr; }

    /// Lets go of any other trailer first.
    void Attach(Hookup& hookup);
    void Detach();

    void OnCreate() override;
    void OnDestroy() override { m_Coupling.reset(); }

private:
    void OnTriggerEnter(const Collider& other);
    void LetPassThrough(const Controllers::WheeledVehicle& trailer, bool passesThrough) const;

    Handle<Controllers::Automobile> m_Automobile;
    std::optional<Coupling> m_Coupling;
    AssetHandle<AudioClip> m_AttachClipHandle;
    AssetHandle<AudioClip> m_DetachClipHandle;
    Subscription m_Trigger;
};

} // namespace Quarro::Vehicles
