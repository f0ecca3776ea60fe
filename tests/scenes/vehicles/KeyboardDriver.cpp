/*
 * Drives a wheeled vehicle along a route by pressing and releasing W, A, S and D as a person
 * would. DriveAlong splits the way into stretches and polls WorkControls during each wait; a poll
 * first moves the aimed-at point ahead, then sets all four keys from the speed and the bearing of
 * that point. Progress belongs to the aim, not to the vehicle, so the drive ends while the vehicle
 * is still some metres short of the distance asked for.
 */
#include "tests/scenes/vehicles/KeyboardDriver.h"

#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/server/Route.h"
#include "tests/scenes/support/GameClient.h"
#include "tests/scenes/support/HeldKey.h"

namespace Quarro::Testing {
namespace {

using Vehicles::Controllers::WheeledVehicle;

// Metres and seconds.
constexpr float StraightSpeed = 22.0f;
constexpr float CornerSpeed = 8.0f;
/// Each stretch of this length gets a wait, and so a patience, of its own.
constexpr float Stretch = 40.0f;

/// Chases a point that runs ahead along the route.
class KeyboardDriver {
public:
    KeyboardDriver(const WheeledVehicle& vehicle, const Sandbox::Server::Route& route)
        : m_Vehicle(vehicle), m_Route(route)
    {}

    float Progress = 0.0f;
    int TopGear = 0;

    void WorkControls()
    {
        const float speed = m_Vehicle.Speed();
        // The lead grows with speed: 4 m at a standstill, 9 m at 20 m/s. Progress never goes back,
        // even if the vehicle does.
        while (glm::distance(m_Route.At(Progress), m_Vehicle.Object().Position()) < 4.0f + 0.25f * speed)
            Progress += 0.5f;

        const float bearing = BearingTo(0.0f);
        // A corner is a change of bearing of over 4 degrees between the aim and a point 0.9 s
        // further on, which is 18 m at 20 m/s.
        const bool nearsCorner = std::abs(BearingTo(0.9f * speed) - bearing) > 4.0f;
        const float wantedSpeed = nearsCorner ? CornerSpeed : StraightSpeed;
        m_Gas.Set(speed < wantedSpeed);
        // Up to 2 m/s above the wanted speed neither pedal is held, so gas and brake don't
        // alternate.
        m_Brake.Set(speed > wantedSpeed + 2.0f);
        // The wheels are steered towards the bearing with a slack of 3 degrees: for a bearing of
        // 10, D is held until the steer angle reaches 7.
        m_Left.Set(bearing < m_Vehicle.SteerAngle() - 3.0f && bearing < -1.0f);
        m_Right.Set(bearing > m_Vehicle.SteerAngle() + 3.0f && bearing > 1.0f);
        TopGear = std::max(TopGear, m_Vehicle.Physics().Transmission()->Gear());
    }

private:
    /// In degrees to the right.
    float BearingTo(float metresFurther) const
    {
        const Vec3 aim = m_Vehicle.Object().InverseTransformPoint(m_Route.At(Progress + metresFurther));
        return glm::degrees(std::atan2(aim.x, aim.z));
    }

    const WheeledVehicle& m_Vehicle;
    const Sandbox::Server::Route& m_Route;
    HeldKey m_Gas{Key::W};
    HeldKey m_Brake{Key::S};
    HeldKey m_Left{Key::A};
    HeldKey m_Right{Key::D};
};

} // namespace

int DriveAlong(GameClient& game, const WheeledVehicle& vehicle, const Sandbox::Server::Route& route, float metres)
{
    KeyboardDriver driver(vehicle, route);
    while (driver.Progress < metres) {
        const float goal = std::min(driver.Progress + Stretch, metres);
        const auto hasArrived = [&] {
            driver.WorkControls();
            return driver.Progress >= goal;
        };
        game.WaitFor(hasArrived, fmt::format("the vehicle to reach {} m", goal));
    }
    return driver.TopGear;
}

} // namespace Quarro::Testing
