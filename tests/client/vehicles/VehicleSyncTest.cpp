/*
 * Checks how records from other players move a vehicle, and when its own physics gets it back.
 * Records are handed straight to the vehicle, and frames are run between them to let them act or
 * go stale. Time matters throughout: a step or a report too many keeps a record fresh that should
 * have faded.
 */
#include "tests/client/vehicles/VehicleFixture.h"

namespace Quarro::Testing {
namespace {

using namespace Network;
using VehicleSyncTest = VehicleFixture;

TEST_F(VehicleSyncTest, ADriversRecordsTakeOverFromTheWheelsAndFadeWhenTheyStop)
{
    Automobile& car = Spawn(Fleet::Saloon);
    const Vec3 start = car.Body().Position();
    const auto follow = [&](float seconds) {
        // Each step stands for 0.03 s. Rounding keeps a quotient such as 0.42 / 0.03 from losing a
        // step when it falls just short of 14.
        for (int step = 0; step < Math::RoundToInt(seconds / 0.03f); ++step) {
            car.UpdateNetwork(1.0f);
            RunFrames(3);
        }
    };

    const Quat east = Math::AngleAxis(90.0f, Axis::Up);
    car.OnReceiveDriveSync({},
                           {.Rotation = east, .Position = start + Vec3(0.0f, 2.0f, 6.0f), .MoveSpeed = Axis::Right});
    car.UpdateNetwork(1.0f);
    EXPECT_THAT(car.Body().Position(), IsNear(start + Vec3(0.0f, 2.0f, 6.0f)));
    // The reported speed plus twice the error: (1, 0, 0) + 2 * (0, 2, 6). The error has to be
    // taken before the body is moved, or it would be zero.
    EXPECT_THAT(car.Body().Velocity(), IsNear(Vec3(1.0f, 4.0f, 12.0f))) << "from the error before the jump";
    // One step turns the car by 0.4 of the 90 degrees that are missing.
    EXPECT_NEAR(Math::ToEuler(car.Body().Rotation()).y, 36.0f, 0.1f);

    follow(0.3f);
    // A position that is not a number must be refused whole, so the car goes on from the first
    // record: 0.3 s and 0.42 s at 1 m/s make 0.72 m.
    car.OnReceiveDriveSync({}, {.Rotation = east, .Position = Vec3(std::nanf(""))});
    follow(0.42f);
    EXPECT_FALSE(car.Physics().UseForce || car.Body().UsesGravity());
    EXPECT_THAT(car.Body().Position(), IsNear(start + Vec3(0.72f, 2.0f, 6.0f), 0.3f));

    follow(4.0f);
    // No record has come for a while, so wheels and gravity are back and the car drops from 2 m up
    // but keeps its new heading.
    EXPECT_TRUE(car.Physics().UseForce);
    EXPECT_NEAR(car.Body().Position().y, start.y, 0.05f);
    EXPECT_THAT(car.Object().Forward(), IsNear(Axis::Right, 0.05f));
}

TEST_F(VehicleSyncTest, AnotherPlayersReportMovesAParkedCarOnlyWhileItIsFreshAndTheCarIsFree)
{
    // Too far from the local player for this client to report them itself.
    Automobile& car = Spawn(Fleet::Saloon, Axis::Right * 500.0f);
    Automobile& tower = Spawn(Fleet::Saloon, Axis::Right * 520.0f);
    const auto reportFor = [&](float seconds, Vec3 position) {
        // A report comes every five frames, often enough to count as fresh.
        for (int i = 0; i < Math::RoundToInt(seconds / 0.05f); ++i) {
            car.OnReceiveUnoccupiedSync({.Roll = Axis::Back, .Direction = Axis::Right, .Position = position});
            RunFrames(5);
        }
    };

    const Vec3 target(503.0f, 0.73f, 0.0f);
    reportFor(3.0f, target);
    EXPECT_THAT(car.Object().Position(), IsNear(target, 0.15f));
    EXPECT_THAT(car.Object().Forward(), IsNear(Axis::Right, 0.02f));

    // One frame longer than the gap between reports, after which the last one no longer holds the
    // car and it may roll past the target.
    RunFrames(6);
    car.Body().SetVelocity(Axis::Right * 5.0f);
    RunSeconds(1.0f);
    EXPECT_GT(car.Object().Position().x, 506.0f);

    tower.OnReceiveDriveSync({}, {.Position = tower.Body().Position(), .TrailerID = car.ID});
    EXPECT_EQ(car.AttachedTo(), &tower);
    // A towed car must ignore reports. The target lies 17 m from the tower, so following it would
    // break the check below.
    reportFor(0.3f, target);
    EXPECT_THAT(car.Object().Position(), IsNear(tower.Object().Position(), 6.0f));

    // There is no vehicle 999, so the present trailer stays on. Only a record that names no
    // trailer lets it go.
    tower.OnReceiveDriveSync({}, {.TrailerID = 999});
    EXPECT_EQ(car.AttachedTo(), &tower);
    tower.OnReceiveDriveSync({}, {});
    EXPECT_FALSE(car.AttachedTo());
}

} // namespace
} // namespace Quarro::Testing
