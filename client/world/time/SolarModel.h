#pragma once

#include "engine/base/Math.h"

/// A low-precision model of where the sun stands, in single precision throughout. Pure.
namespace Quarro::SolarModel {

struct Positions {
    /// Unit vectors from the observer. The moon is always opposite the sun.
    Vec3 ToSun;
    Vec3 ToMoon;
    /// How high each stands: about 0.48 on the horizon, and 1 straight above.
    float SolarTime = 0.0f;
    float LunarTime = 0.0f;
};

/// Days since the end of 1999, with the reference time's `hours` as the fraction.
float GetJulianDate(int year, int month, int day, float hours);

/// Longitude and latitude are degrees.
Positions CalculateSunAndMoonPosition(float julianDate, float hours, float longitude, float latitude);

/// Brings radians into 0 to 2π.
float CorrectAngle(float angleInRadians);
/// The unit vector `theta` radians from the vertical and `phi` around it.
Vec3 OrbitalToLocal(float theta, float phi);

} // namespace Quarro::SolarModel
