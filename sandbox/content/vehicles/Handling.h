#pragma once

#include "engine/base/Json.h"
#include "engine/base/Math.h"

#include <string_view>

namespace Quarro::Sandbox {

/// The figures of one handling row that the client reads.
struct Handling {
    float Mass = 1400.0f; ///< kg
    Vec3 CenterOfMass{};  ///< Of boats and aircraft; the client works out that of wheeled vehicles.
    float Traction = 0.75f;
    float TractionBias = 0.48f; ///< The front wheels' share of the grip.
    int Gears = 5;
    float TopSpeed = 175.0f; ///< km/h
    float Acceleration = 26.0f;
    char Drive = 'F'; ///< 'F'ront, 'R'ear or all '4' wheels.
    /// A twentieth of the brakes drags whenever the throttle is up, so more than about 5 spoils the coasting.
    float Braking = 3.4f;
    float BrakeBias = 0.58f;
    float SteeringLock = 34.0f; ///< Degrees
    /// At rest a spring is compressed by 0.218 × its travel ÷ this, which should be about `Droop`.
    float SpringForce = 0.68f;
    float SpringDamping = 0.08f;
    /// Metres that a wheel can rise above, and hang below, its place in the model.
    float Bump = 0.18f;
    float Droop = 0.085f;
    float SpringBias = 0.52f;

    /// As a row of "vehicleData".
    Json ToRow(std::string_view name) const;
};

} // namespace Quarro::Sandbox
