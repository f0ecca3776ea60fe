#pragma once

#include "engine/physics/ConfigurableJoint.h"

namespace Quarro::Vehicles {

namespace Controllers {
class Automobile;
class WheeledVehicle;
} // namespace Controllers

/// The joint between a vehicle and what it tows, for as long as this lives. When the joint breaks the towing vehicle
/// is told to let go.
class Coupling {
public:
    /// The joint is at rest when the two are in line, however they stand now.
    Coupling(Controllers::Automobile& tractor, Controllers::WheeledVehicle& towed,
             const ConfigurableJointSettings& settings);
    ~Coupling();
    Coupling(const Coupling&) = delete;
    Coupling& operator=(const Coupling&) = delete;

    Controllers::WheeledVehicle* Towed() const;

private:
    Handle<Controllers::WheeledVehicle> m_Towed;
    Handle<ConfigurableJoint> m_Joint;
    Subscription m_JointBreak;
};

} // namespace Quarro::Vehicles
