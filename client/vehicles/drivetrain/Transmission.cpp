/*
 * `GearBox` picks a gear from the pedals and the speed, and `Engage` turns it into one total
 * ratio. That ratio carries the rest: the queries use it to express the wheels' speed and inertia
 * at the engine's side, and `Update` uses it to bring torque to the wheels and their answer back.
 * A ratio of 0 means neutral, so whatever divides by it checks for that first.
 */
#include "client/vehicles/drivetrain/Transmission.h"

#include "client/core/helpers/Utils.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"
#include "engine/async/Time.h"

namespace Quarro::Vehicles {
namespace {

// `GearRatios` divides by the number of gears less one, so a single gear would not do.
constexpr int FewestGears = 2;
/// The server may send any number.
constexpr int MostGears = 255;

// Shares of the red line.
constexpr float UpShiftShare = 0.7f;
constexpr float DownShiftShare = 0.3f;
/// The red line over the engine's speed at the vehicle's top speed.
constexpr float TopGearHeadroom = 1.25f;

/// A pedal that is pressed less counts as released.
constexpr float PedalThreshold = 0.05f;
/// In km/h.
constexpr float StandingSpeed = 0.5f;

float WheelRPM(float kilometresPerHour, const WheelPhysics& wheel)
{
    return Utils::AngularVelocityToRPM(kilometresPerHour / KilometresPerHour / wheel.Radius);
}

} // namespace

std::vector<float> Transmission::GearRatios(int forwardGears)
{
    constexpr float FirstRatio = 4.0f;
    const int gears = Math::Clamp(forwardGears, FewestGears, MostGears);
    std::vector<float> ratios{-FirstRatio / 2.0f, 0.0f};
    // The square sets the low gears far apart and the high ones close together: five gears get 4,
    // 2.69, 1.75, 1.19 and 1.
    for (int gear = 0; gear < gears; ++gear) {
        const float toTop = 1.0f - static_cast<float>(gear) / static_cast<float>(gears - 1);
        ratios.push_back((FirstRatio - 1.0f) * toTop * toTop + 1.0f);
    }
    return ratios;
}

bool Transmission::IsGearChanging() const
{
    return Time::UnscaledNow() < m_GearChangeEnd;
}

void Transmission::SetupGears(int gears)
{
    // Needs the red line and the top speed to be set already. With 7000 rpm, 180 km/h and wheels
    // of 0.5 m radius, the wheels turn at 955 rpm and the ratio is 5.86, so top gear reaches that
    // speed at 80% of the red line. Without wheels the former ratio stays.
    if (!m_Physics.Wheels.empty())
        m_FinalGearRatio =
            m_MaxEngineRPM / WheelRPM(m_Physics.MaxSpeedForward, *m_Physics.Wheels.front()) / TopGearHeadroom;
    m_GearRatios = GearRatios(gears);
    // The new list may be shorter, and the gear must not point past its end.
    if (Gear() > ForwardGears())
        Engage(ForwardGears());
}

void Transmission::OnUpdateMaximumRPM(int rpm)
{
    m_MaxEngineRPM = static_cast<float>(rpm);
    m_UpShiftRPM = m_MaxEngineRPM * UpShiftShare;
    m_DownShiftRPM = m_MaxEngineRPM * DownShiftShare;
}

float Transmission::QueryInertia() const
{
    // In neutral the wheels are cut off from the engine and add nothing.
    if (m_TotalGearRatio == 0.0f)
        return m_Inertia;

    float wheelInertia = 0.0f;
    for (const WheelPhysics* wheel : m_Physics.DriveWheels())
        wheelInertia += wheel->BaseInertia();
    // Inertia shrinks with the square of the ratio: wheels of 2.4 kg·m² in all count as 0.15
    // through a ratio of 4.
    return m_Inertia + wheelInertia / Math::Square(m_TotalGearRatio);
}

float Transmission::QueryAngularVelocity(float engineAngularVelocity) const
{
    // Giving the engine its own speed back leaves no difference for it to react to.
    if (m_TotalGearRatio == 0.0f)
        return engineAngularVelocity;
    if (m_Physics.DriveWheels().empty())
        return 0.0f;

    float sum = 0.0f;
    for (const WheelPhysics* wheel : m_Physics.DriveWheels())
        sum += wheel->AngularVelocity();
    return m_TotalGearRatio * sum / static_cast<float>(m_Physics.DriveWheels().size());
}

float Transmission::Update(float torque, float inertia, float deltaTime)
{
    const bool isInGear = m_TotalGearRatio != 0.0f;
    // At least 1, so that a vehicle without drive wheels does not divide by zero.
    const auto driveWheels = static_cast<float>(std::max<std::size_t>(m_Physics.DriveWheels().size(), 1));
    // 300 Nm through a ratio of 12 puts 1800 Nm on each of two drive wheels. In neutral it comes
    // to 0.
    const float wheelTorque = m_TotalGearRatio * torque / driveWheels;
    const float wheelInertia =
        (isInGear ? Math::Square(m_TotalGearRatio) * (m_Inertia + inertia) : inertia) / driveWheels;

    float counterTorque = 0.0f;
    for (WheelPhysics* wheel : m_Physics.Wheels) {
        if (wheel->CanDrive) {
            m_Physics.ComputeTireForces(*wheel, wheelTorque, wheelInertia, deltaTime);
            counterTorque += wheel->CounterTorque();
        } else {
            // A wheel that is not driven still needs its tyre forces in every step, with no torque
            // and only its own inertia.
            m_Physics.ComputeTireForces(*wheel, 0.0f, wheel->BaseInertia(), deltaTime);
        }
    }
    return isInGear ? counterTorque / m_TotalGearRatio : torque;
}

void Transmission::GearBox()
{
    if (IsGearChanging())
        return;

    const float throttle = std::abs(m_Physics.ThrottleInput);
    const float brake = m_Physics.BrakeInput;
    const float speed = m_Physics.Speed();
    // A direction is chosen only from neutral, and equal pedals mean forward. To turn round, the
    // vehicle has to come to a stand with the throttle released, which brings it back here.
    if (Gear() == Neutral) {
        if (throttle > PedalThreshold || brake > PedalThreshold)
            ChangeGear(throttle >= brake ? 1 : Reverse);
    } else if (Gear() > Neutral && speed > StandingSpeed) {
        ShiftForwardGears();
    } else if (speed <= StandingSpeed && throttle < PedalThreshold) {
        ChangeGear(Neutral);
    }
}

void Transmission::ShiftForwardGears()
{
    // Uses the vehicle's speed instead of the engine's, so spinning wheels do not cause a shift.
    // With a red line of 7000 rpm it shifts up from 4900 and down from 2100.
    const float rpm = CalculateNoSlipRPM();
    if (Gear() < ForwardGears() && rpm >= m_UpShiftRPM)
        ChangeGear(Gear() + 1);
    else if (Gear() > 1 && rpm <= m_DownShiftRPM)
        ChangeGear(Gear() - 1);
}

void Transmission::ChangeGear(int gear)
{
    // Pulling away in first gear and shifting down take effect without a pause.
    if (gear > 1 && gear > Gear())
        m_GearChangeEnd = Time::UnscaledNow() + m_GearShiftingDelay;
    Engage(gear);
}

void Transmission::Engage(int gear)
{
    // The list starts with reverse, so gear -1 is at index 0. Gears out of range end up at the
    // nearest one that exists.
    m_GearIndex = Math::Clamp(gear, Reverse, ForwardGears()) + 1;
    m_TotalGearRatio = m_GearRatios[static_cast<std::size_t>(m_GearIndex)] * m_FinalGearRatio;
}

float Transmission::CalculateNoSlipRPM() const
{
    float sum = 0.0f;
    for (const WheelPhysics* wheel : m_Physics.Wheels)
        sum += WheelRPM(m_Physics.Speed(), *wheel);
    return m_Physics.Wheels.empty() ? 0.0f : sum / static_cast<float>(m_Physics.Wheels.size()) * m_TotalGearRatio;
}

} // namespace Quarro::Vehicles
