#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Math.h"

namespace Quarro::Skyvane {

struct AirplaneInput;

inline constexpr float metersToMiles = 2.23694f;
inline constexpr float milesToKnots = 0.868976f;

/// How an aeroplane meets the air at one moment.
struct Airflow {
    /// Along the nose, from 0 to the top speed: in metres per second, in miles per hour and as a share.
    float speed = 0.0f;
    float mph = 0.0f;
    float normalizedMPH = 0.0f;
    /// The squared cosine between the path and the nose: 1 when they agree.
    float angleOfAttack = 0.0f;
    /// Degrees between the nose and the horizon, unsigned.
    float pitchAngle = 0.0f;
    /// Degrees, positive with the right wing down.
    float rollAngle = 0.0f;
};

/// The figures and formulas of an arcade aeroplane. Newtons, metres and seconds. It needs no scene.
struct Airframe {
    // The handling sets these.
    float maxMPH = 120.0f;
    float maxLiftPower = 500.0f;
    /// Torques for a full control. The one for rolling also swings the nose into a bank.
    float pitchSpeed = 1000.0f;
    float rollSpeed = 1000.0f;
    float yawSpeed = 1000.0f;
    /// For each metre below `groundEffectDistance`.
    float groundEffectLiftForce = 100.0f;

    // The model sets these. Both curves are read at the share of the top speed.
    Curve liftCurve{{0.0f, 0.0f}, {1.0f, 1.0f}};
    Curve controlSurfaceEfficiency{{0.0f, 0.0f}, {1.0f, 1.0f}};
    float flapLiftPower = 100.0f;
    /// The drag at rest, for each metre per second, and for each notch of the flaps.
    float startDrag = 0.25f;
    float dragFactor = 0.01f;
    float flapDragFactor = 0.005f;
    /// For each metre per second.
    float startAngularDrag = 0.1f;
    /// How fast the path and the nose draw together.
    float rBodyLerpSpeed = 0.03f;
    bool groundEffectEnabled = true;
    float groundEffectDistance = 3.0f;
    float groundEffectMaxSpeed = 15.0f;

    Airflow Meet(Vec3 velocity, Quat rotation, float maxMetersPerSecond) const;
    /// Along the aeroplane's up axis.
    float Lift(const Airflow& airflow, const AirplaneInput& input) const;
    float Drag(const Airflow& airflow, const AirplaneInput& input) const;
    /// Of the controls and of the bank, about the aeroplane's own axes.
    Vec3 Torque(const Airflow& airflow, const AirplaneInput& input) const;
    /// Straight up, at a height below `groundEffectDistance`.
    float GroundEffect(float height, float groundSpeed) const;
};

} // namespace Quarro::Skyvane
