/*
 * Turns a date and an hour into the directions and heights of the sun and the moon. The day count
 * gives the sun's place among the stars, sidereal time turns that into an hour angle, and the
 * latitude then yields a zenith angle and an azimuth. The moon is derived from the sun's result.
 * Degrees become radians through `Degree` before they reach a sine or cosine.
 */
#include "client/world/time/SolarModel.h"

namespace Quarro::SolarModel {
namespace {

constexpr float Degree = Math::DegreesToRadians;
constexpr float FullTurn = 2.0f * Math::Pi;
constexpr float DaysPerCentury = 36525.0f;
/// The zenith angle, in radians, at which the height of a body reaches 0.
constexpr float LowestZenith = 3.0f;

/// Where the sun is among the stars, in radians.
struct Equatorial {
    float RightAscension = 0.0f;
    float Declination = 0.0f;
};

Equatorial SunAmongStars(float centuries)
{
    const float meanLongitude = CorrectAngle((280.466f + 36000.77f * centuries) * Degree);
    const float meanAnomaly = CorrectAngle((357.529f + 35999.05f * centuries) * Degree);
    const float center = (1.915f - 0.005f * centuries) * std::sin(meanAnomaly) + 0.02f * std::sin(2.0f * meanAnomaly);
    const float eclipticLongitude = CorrectAngle(meanLongitude + center * Degree);
    const float obliquity = (23.439f - 0.013f * centuries) * Degree;

    const float rightAscension =
        std::atan2(std::cos(obliquity) * std::sin(eclipticLongitude), std::cos(eclipticLongitude));
    // An almanac takes the longitude here; the right ascension is near enough for a sky.
    return {rightAscension, std::asin(std::sin(obliquity) * std::sin(rightAscension))};
}

// All angles are radians, and the result runs from north through east. `atan` covers only half a
// turn, so the signs pick the rest: half a turn is added when the sun is on the southern side, a
// full one when it is north-west. On the equator, with a declination of 22 degrees and an hour
// angle of 90, `atan` gives -68, which becomes 292.
float Azimuth(float hourAngle, float declination, float latitude)
{
    const float north = std::cos(latitude) * std::tan(declination) - std::sin(latitude) * std::cos(hourAngle);
    const float azimuth = std::atan(-std::sin(hourAngle) / north);
    if (north < 0.0f)
        return azimuth + Math::Pi;
    return std::sin(hourAngle) > 0.0f ? azimuth + FullTurn : azimuth;
}

} // namespace

float GetJulianDate(int year, int month, int day, float hours)
{
    // The integer divisions must drop their remainders term by term, since that is what fits the
    // month lengths and leap years. 1 June 2023 gives 742441 - 3542 + 183 + 1 - 730530 = 8553.
    const int days = 367 * year - 7 * (year + (month + 9) / 12) / 4 + 275 * month / 9 + day - 730530;
    return static_cast<float>(days) + hours / 24.0f;
}

Positions CalculateSunAndMoonPosition(float julianDate, float hours, float longitude, float latitude)
{
    const auto [rightAscension, declination] = SunAmongStars((hours / 24.0f + julianDate) / DaysPerCentury);
    const float siderealHours = 6.6974f + 2400.0513f * julianDate / DaysPerCentury + 1.0027379f * hours;
    float hourAngle = CorrectAngle((siderealHours * 15.0f + longitude) * Degree) - rightAscension;
    // The difference lies between -π and 3π, so taking off one turn is enough to bring it into -π
    // to π.
    if (hourAngle > Math::Pi)
        hourAngle -= FullTurn;

    const float phi = latitude * Degree;
    const float altitude =
        std::asin(std::sin(phi) * std::sin(declination) + std::cos(phi) * std::cos(declination) * std::cos(hourAngle));
    const float azimuth = Azimuth(hourAngle, declination, phi);
    const float sunZenith = 0.5f * Math::Pi - altitude;
    // Between -π and 0. With the same azimuth, the negative angle makes `ToMoon` the exact reverse
    // of `ToSun`.
    const float moonZenith = sunZenith - Math::Pi;
    return {.ToSun = OrbitalToLocal(sunZenith, azimuth),
            .ToMoon = OrbitalToLocal(moonZenith, azimuth),
            .SolarTime = Math::Clamp01(1.0f - sunZenith / LowestZenith),
            .LunarTime = Math::Clamp01(1.0f + moonZenith / LowestZenith)};
}

float CorrectAngle(float angleInRadians)
{
    // `fmod` keeps the sign of its first operand, so a negative angle is measured backwards from a
    // full turn: -450 degrees leaves 90, and gives 270.
    if (angleInRadians < 0.0f)
        return FullTurn - std::fmod(-angleInRadians, FullTurn);
    return angleInRadians > FullTurn ? std::fmod(angleInRadians, FullTurn) : angleInRadians;
}

Vec3 OrbitalToLocal(float theta, float phi)
{
    return {std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
}

} // namespace Quarro::SolarModel
