#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Quarro::Vehicles {

/// One engine with its rudder. The paths lead from the boat's object; an empty one names nothing.
struct BoatDrive {
    Vec3 ThrustPosition;
    /// What the rudder turns, and what the thrust turns with.
    std::string_view Rudder;
    std::string_view SteeredBy = Rudder;
    std::string_view Propeller;
    /// The rudder's child that shows the propeller at rest.
    std::string_view StillPropeller;
    /// Whether the rudder is not part of the model, but a new empty child of the object at `Rudder`.
    bool IsRudderUnseen = false;
};

/// What makes a boat of a model: templates carry no ship parts. Newtons, metres, kilograms, seconds and degrees.
struct BoatModel {
    /// A name that is not known gives a hull that floats but has no drives.
    static BoatModel Named(std::string_view name);

    std::vector<BoatDrive> Drives;
    /// Of each drive.
    float MaxThrust = 0.0f;
    float MaxSpeed = 0.0f;
    float RudderAngle = 0.0f;
    float RudderSpeed = 0.0f;

    float RollTorque = 65000.0f;
    float PitchTorque = 42500.0f;
    float TorqueAngle = 20.0f;

    float DepthOffset = 0.975f;
    float Displacement = 30.0f;
    float ImpactDisplacement = 7.5f;
    float DisplacementIncline = 0.05f;

    float Mass = 3500.0f;
    /// The centre of mass's offset. What is not given here is the handling's.
    std::optional<float> OffsetY;
    float OffsetZ = 0.0f;
    float AngularDrag = 1.5f;
};

} // namespace Quarro::Vehicles
