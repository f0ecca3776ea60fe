/*
 * Holds the figures that set one boat model apart from another, and picks them by name. Each
 * function returns a fresh value, and a field left out keeps the default of its type. The
 * initializers must follow the order in which the fields are declared, as C++ requires. Paths
 * start at the boat itself, except that of a still propeller, which starts at its rudder.
 */
#include "client/vehicles/boats/BoatModel.h"

namespace Quarro::Vehicles {
namespace {

BoatModel Reefer()
{
    // The single drive names no propeller, so AddDrives gives its engine none to spin and reports
    // none as missing.
    return {.Drives = {{.ThrustPosition = {0.0f, -1.55f, -3.5f}, .Rudder = "Frames/boat_hi", .IsRudderUnseen = true}},
            .MaxThrust = 27500.0f,
            .MaxSpeed = 35.0f,
            .RudderAngle = 12.0f,
            .RudderSpeed = 100.0f};
}

BoatModel Dinghy()
{
    // The two drives mirror each other at 0.3 and -0.3 across the boat. The thrust below goes to
    // each engine in full, so together they reach 25000.
    return {.Drives = {{.ThrustPosition = {0.3f, -0.35f, -1.0f},
                        .Rudder = "Frames/boat_hi/boat_rearflap_right",
                        .Propeller = "Frames/boat_hi/boat_rearflap_right/moving_prop",
                        .StillPropeller = "static_prop"},
                       {.ThrustPosition = {-0.3f, -0.35f, -1.0f},
                        .Rudder = "Frames/boat_hi/boat_rearflap_left",
                        .Propeller = "Frames/boat_hi/boat_rearflap_left/moving_prop2",
                        .StillPropeller = "static_prop2"}},
            .MaxThrust = 12500.0f,
            .MaxSpeed = 35.0f,
            .RudderAngle = 10.0f,
            .RudderSpeed = 100.0f,
            .RollTorque = 1500.0f,
            .PitchTorque = 7500.0f,
            .TorqueAngle = 25.0f,
            .DepthOffset = 0.425f,
            .Displacement = 30.0f,
            .ImpactDisplacement = 5.0f,
            .DisplacementIncline = 0.1f,
            .Mass = 2250.0f,
            .OffsetY = -0.1f,
            .OffsetZ = -0.1f,
            .AngularDrag = 1.25f};
}

BoatModel Jetmax()
{
    // The second drive is steered by the first one's rudder, while its own rudder still gets an
    // entry and turns. OffsetY is left out, so the height from the handling stays in force.
    return {.Drives = {{.ThrustPosition = {0.3f, -1.25f, -4.0f},
                        .Rudder = "Frames/rudder",
                        .Propeller = "Frames/rudder/move_prop",
                        .StillPropeller = "static_prop"},
                       {.ThrustPosition = {-0.3f, -1.25f, -4.0f},
                        .Rudder = "Frames/rudder2",
                        .SteeredBy = "Frames/rudder",
                        .Propeller = "Frames/rudder2/move_prop2",
                        .StillPropeller = "static_prop2"}},
            .MaxThrust = 20000.0f,
            .MaxSpeed = 42.0f,
            .RudderAngle = 20.0f,
            .RudderSpeed = 200.0f,
            .RollTorque = 45000.0f,
            .PitchTorque = 30000.0f,
            .TorqueAngle = 20.0f,
            .DepthOffset = 0.55f,
            .Displacement = 35.0f,
            .ImpactDisplacement = 10.0f,
            .DisplacementIncline = -0.1f,
            .Mass = 2500.0f,
            .OffsetZ = -1.66f,
            .AngularDrag = 1.5f};
}

} // namespace

BoatModel BoatModel::Named(std::string_view name)
{
    // The comparison is exact and case counts, so "Reefer" would fall through to the defaults at
    // the end.
    if (name == "reefer")
        return Reefer();
    if (name == "dinghy")
        return Dinghy();
    if (name == "jetmax")
        return Jetmax();
    return {};
}

} // namespace Quarro::Vehicles
