#include "sandbox/content/people/Townsfolk.h"
#include "sandbox/server/Route.h"
#include "sandbox/server/features/BotRoster.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/features/Garage.h"
#include "sandbox/server/features/SyncRelay.h"
#include "sandbox/server/wire/Axes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Quarro::Sandbox::Server {
namespace {

// Metres and seconds.
constexpr float CruisingSpeed = 12.0f;
constexpr float CorneringSpeed = 5.0f;
constexpr float Acceleration = 2.5f;
/// It plans to slow down gently, and can do so twice as hard.
constexpr float PlannedBraking = 3.5f;
constexpr int LookAhead = 30;
/// From its own middle to where it leaves the middle of whatever is in its way.
constexpr float FollowingDistance = 5.0f;
constexpr float LaneHalfWidth = 2.0f;
constexpr float Wheelbase = 2.7f;
constexpr float SteeringLockDegrees = 34.0f;

constexpr std::uint16_t ThrottleKey = 1 << 3;
constexpr std::uint16_t BrakeKey = 1 << 5;

/// The first and last column and row of the blocks that each goes round. They only ever turn right and no two share a
/// block, so their paths never cross.
constexpr std::array<std::array<int, 4>, 6> Rounds{
    {{0, 0, 0, 0}, {-1, 0, -1, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}, {-3, 0, -2, 1}, {2, 0, 3, 1}}};
constexpr std::array<std::uint8_t, 5> Paints{6, 1, 3, 152, 0};

struct Motorist {
    PlayerId Id = NoId;
    VehicleId Car = NoId;
    /// At the height of the car's origin.
    Route Round;
    float Distance = 0.0f;
    float Speed = 0.0f;

    /// The car lies along the chord between its axles.
    Vec3 PositionAt(float ahead) const { return Round.RoundedAt(Distance + ahead, Wheelbase / 2); }
    float HeadingAt(float ahead) const { return HeadingAlong(PositionAt(ahead + 1.0f) - PositionAt(ahead - 1.0f)); }
};

/// The bots that drive: round the blocks in the right-hand lane, slowing for corners and stopping for anyone ahead.
class Motorists final : public Feature {
public:
    explicit Motorists(Realm& realm) : Feature(realm), m_Garage(realm.Get<Garage>()) {}

    void OnOpen() override
    {
        for (int index = 0; index < BotRoster::MotoristCount(m_Realm.Options()); ++index)
            Add(static_cast<std::size_t>(index), BotRoster::StrollerCount(m_Realm.Options()) + index);
    }

    void OnTick() override
    {
        for (Motorist& motorist : m_Motorists) {
            const float wanted = SafeSpeed(motorist);
            const bool isBraking = wanted < motorist.Speed;
            const float rate = isBraking ? 2.0f * PlannedBraking : Acceleration;
            motorist.Speed = Math::MoveTowards(motorist.Speed, wanted, rate * Realm::TickSeconds);
            motorist.Distance =
                Math::Repeat(motorist.Distance + motorist.Speed * Realm::TickSeconds, motorist.Round.Length());
            Report(motorist, isBraking);
        }
    }

private:
    void Add(std::size_t index, int botNumber)
    {
        FleetVehicle model = index % 3 == 1 ? Fleet::Sports : Fleet::Saloon;
        model.FirstColor = Paints[index % Paints.size()];

        std::vector<Vec3> corners = std::apply(Layout::DriveRoute, Rounds[index % Rounds.size()]);
        for (Vec3& corner : corners)
            corner = FromLayout(corner + Axis::Up * model.OriginHeight);
        Motorist motorist{.Round = Route(std::move(corners))};
        // A second car on a round starts half of it behind the first.
        motorist.Distance = index < Rounds.size() ? 0.0f : motorist.Round.Length() / 2;

        const std::vector<People::Resident> townsfolk = People::Townsfolk();
        Player& bot = m_Realm.AddBot(BotRoster::Name(botNumber),
                                     townsfolk[static_cast<std::size_t>(botNumber + 1) % townsfolk.size()].Id);
        bot.Position = motorist.PositionAt(0.0f);
        m_Realm.Spawned(bot);

        motorist.Id = bot.Id;
        motorist.Car =
            m_Garage.Add(model, bot.Position - Vec3(0.0f, 0.0f, model.OriginHeight), motorist.HeadingAt(0.0f)).Id;
        m_Motorists.push_back(std::move(motorist));
    }

    /// The fastest from which it can still be slow enough everywhere ahead.
    float SafeSpeed(const Motorist& motorist)
    {
        constexpr float CornerDegreesPerMetre = 3.0f;
        const std::vector<Vec3> obstacles = ObstaclesNear(motorist);
        const auto reachable = [](float speedThere, float distance) {
            return std::sqrt(speedThere * speedThere + 2.0f * PlannedBraking * std::max(distance, 0.0f));
        };

        float speed = CruisingSpeed;
        float heading = motorist.HeadingAt(0.0f);
        for (int metres = 1; metres <= LookAhead; ++metres) {
            const auto ahead = static_cast<float>(metres);
            const Vec3 point = motorist.Round.At(motorist.Distance + ahead);
            const float nextHeading = HeadingAlong(motorist.Round.At(motorist.Distance + ahead + 1.0f) - point);
            if (std::abs(Math::DeltaAngle(std::exchange(heading, nextHeading), nextHeading)) > CornerDegreesPerMetre)
                speed = std::min(speed, reachable(CorneringSpeed, ahead - Wheelbase));
            if (std::ranges::any_of(obstacles,
                                    [&](const Vec3& other) { return glm::distance(other, point) < LaneHalfWidth; }))
                return std::min(speed, reachable(0.0f, ahead - FollowingDistance));
        }
        return speed;
    }

    std::vector<Vec3> ObstaclesNear(const Motorist& motorist)
    {
        std::vector<Vec3> obstacles;
        for (const Player& player : m_Realm.Players()) {
            if (!player.IsBot() && player.HasBody() && player.Vehicle == NoId)
                obstacles.push_back(player.Position);
        }
        for (const Vehicle& vehicle : m_Garage.Vehicles()) {
            if (vehicle.Id != motorist.Car)
                obstacles.push_back(vehicle.Position);
        }
        const Vec3 position = motorist.PositionAt(0.0f);
        std::erase_if(obstacles,
                      [&](const Vec3& other) { return glm::distance(other, position) > LookAhead + LaneHalfWidth; });
        return obstacles;
    }

    void Report(const Motorist& motorist, bool isBraking)
    {
        const float heading = motorist.HeadingAt(0.0f);
        // Headings grow to the left, and the stick to the right.
        const float steerDegrees = -Math::DeltaAngle(heading, motorist.HeadingAt(Wheelbase));
        const float tilt = Math::Clamp(steerDegrees / SteeringLockDegrees, -1.0f, 1.0f) * Controls::FullTilt;
        const std::uint16_t pedal = isBraking ? BrakeKey : ThrottleKey;

        Publish(m_Realm, *m_Realm.FindPlayer(motorist.Id),
                DriverRecord{.Vehicle = motorist.Car,
                             .Input = {.LeftRight = static_cast<std::int16_t>(tilt),
                                       .Keys = motorist.Speed > 1.0f ? pedal : std::uint16_t{0}},
                             .Rotation = RotationOf(heading),
                             .Position = motorist.PositionAt(0.0f),
                             .Speed = DirectionOf(heading) * (motorist.Speed / DriverRecord::SpeedScale)});
    }

    Garage& m_Garage;
    std::vector<Motorist> m_Motorists;
};

} // namespace

void AddMotorists(Realm& realm)
{
    realm.Add<Motorists>();
}

} // namespace Quarro::Sandbox::Server
