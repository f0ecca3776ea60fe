/*
 * Handling figures are brought into ranges that the physics formulas can work with, and written
 * out as one line of text. Usable works on a copy and passes each figure through Limit, so the
 * original keeps what the file or the server gave. ToString prints the figures as they stand,
 * without limiting them.
 */
#include "client/vehicles/handling/CommonVehicleHandling.h"

#include <fmt/format.h>

namespace Quarro::Vehicles {
namespace {

// Far outside anything that drives: these only keep the formulas finite.
constexpr float Largest = 1e6f;
constexpr float SmallestDivisor = 0.01f;
constexpr float LongestTravel = 10.0f;

// NaN has to be replaced before the clamp, because its comparisons are all false and could let it
// through. It becomes zero and is then raised to the lower bound if need be, so a NaN mass ends as
// 1. Infinities end at the nearest bound.
void Limit(float& value, float low, float high = Largest)
{
    value = Math::Clamp(std::isnan(value) ? 0.0f : value, low, high);
}

// A value outside the enum is also named FWD.
std::string_view NameOf(DriveType type)
{
    switch (type) {
    case DriveType::RWD:
        return "RWD";
    case DriveType::AWD:
        return "AWD";
    case DriveType::FWD:
        break;
    }
    return "FWD";
}

/// The file leaves these at zero and the server sends small numbers as often as letters.
std::string TextOf(char16_t character)
{
    // A printable ASCII character is shown as itself and the rest as a number: 'P' gives P, while
    // the code 1 gives 1.
    return character >= u' ' && character <= u'~' ? std::string(1, static_cast<char>(character))
                                                  : std::to_string(static_cast<int>(character));
}

} // namespace

// Figures not named here pass through unchanged, even if they are not finite. A formula that
// begins to use another one needs a limit for it here first.
CommonVehicleHandling CommonVehicleHandling::Usable() const
{
    CommonVehicleHandling usable = *this;
    // These get a floor of 1 rather than zero, so dividing by them stays finite.
    for (float* value : {&usable.Mass, &usable.MaxGearVelocity, &usable.MaxSpeedForward})
        Limit(*value, 1.0f);
    Limit(usable.EngineAcceleration, SmallestDivisor);
    for (float* value :
         {&usable.TurnMass, &usable.DragMultiplier, &usable.TractionMultiplier, &usable.BrakeDeceleration,
          &usable.SteeringLock, &usable.SuspensionForceLevel, &usable.SuspensionDampingLevel})
        Limit(*value, 0.0f);
    for (float* bias : {&usable.TractionBias, &usable.BrakeBias, &usable.SuspensionBiasBetweenFrontAndRear})
        Limit(*bias, 0.0f, 1.0f);
    // Offsets may point either way, so they alone get the full negative range.
    for (float* offset :
         {&usable.CenterOfMass.x, &usable.CenterOfMass.y, &usable.CenterOfMass.z, &usable.SeatOffsetDistance})
        Limit(*offset, -Largest);
    // The lower limit must be settled first, since the upper one is measured from it. With a lower
    // limit of 0.1 and an upper of -0.2, the upper becomes 0.11. Even a lower limit of 10 leaves
    // room below the upper bound of 20, so the travel is never zero or negative.
    Limit(usable.SuspensionLowerLimit, -LongestTravel, LongestTravel);
    Limit(usable.SuspensionUpperLimit, usable.SuspensionLowerLimit + SmallestDivisor, 2.0f * LongestTravel);
    return usable;
}

// The centre of mass is rounded to two decimals, so two handlings that differ can give the same
// text; compare them with operator== instead.
std::string CommonVehicleHandling::ToString() const
{
    std::string text = fmt::format(
        "Mass: {}, TurnMass: {}, DragMultiplier: {}, CenterOfMass: ({:.2f}, {:.2f}, {:.2f}), PercentSubmerged: {}, ",
        Mass, TurnMass, DragMultiplier, CenterOfMass.x, CenterOfMass.y, CenterOfMass.z, PercentSubmerged);
    text += fmt::format("TractionMultiplier: {}, TractionLoss: {}, TractionBias: {}, NumberOfGears: {}, ",
                        TractionMultiplier, TractionLoss, TractionBias, NumberOfGears);
    text += fmt::format("MaxGearVelocity: {}, EngineAcceleration: {}, EngineInertia: {}, DriveType: {}, ",
                        MaxGearVelocity, EngineAcceleration, EngineInertia, NameOf(DriveType));
    text += fmt::format("EngineType: {}, BrakeDeceleration: {}, BrakeBias: {}, ABS: {}, SteeringLock: {}, ",
                        TextOf(EngineType), BrakeDeceleration, BrakeBias, ABS, SteeringLock);
    text += fmt::format("SuspensionForceLevel: {}, SuspensionDampingLevel: {}, SuspensionHighSpdComDamp: {}, ",
                        SuspensionForceLevel, SuspensionDampingLevel, SuspensionHighSpdComDamp);
    text += fmt::format("SuspensionUpperLimit: {}, SuspensionLowerLimit: {}, SuspensionBiasBetweenFrontAndRear: {}, ",
                        SuspensionUpperLimit, SuspensionLowerLimit, SuspensionBiasBetweenFrontAndRear);
    text += fmt::format("SuspensionAntiDiveMultiplier: {}, SeatOffsetDistance: {}, CollisionDamageMultiplier: {}, ",
                        SuspensionAntiDiveMultiplier, SeatOffsetDistance, CollisionDamageMultiplier);
    // A scoped enum does not convert to a number by itself, hence the cast. Combined flags print
    // as one decimal: Boost1G with Boost2G gives 3.
    text += fmt::format("ModelFlags: {}, HandlingFlags: {}, MonetaryValue: {}, FrontLights: {}, RearLights: {}, ",
                        ModelFlags, static_cast<std::uint32_t>(HandlingFlags), MonetaryValue, TextOf(FrontLights),
                        TextOf(RearLights));
    text += fmt::format("AnimGroup: {}, MaxSpeedForward: {}", TextOf(AnimGroup), MaxSpeedForward);
    return text;
}

} // namespace Quarro::Vehicles
