/*
 * Takes players into and out of vehicles, by keys and by orders such as PutInVehicle, and checks
 * what is left behind. Each test starts with a saloon parked beside the local player. The helpers
 * run frames until the Drive ability reaches a given state or ends, and the test then looks at
 * seats, doors, camera and feet. An order depends on the state before it, so a test waits for that
 * state first. A ride that ends, in whatever way, must free the vehicle and leave the player able
 * to walk.
 */
#include "client/players/abilities/drive/Drive.h"

#include "client/core/pools/PlayerPool.h"
#include "client/interface/camera/MainCamera.h"
#include "client/vehicles/parts/VehicleDoor.h"
#include "client/vehicles/parts/VehicleSeat.h"
#include "tests/client/players/RigFixture.h"

namespace Quarro::Testing {
namespace {

class DriveTest : public RigFixture {
protected:
    static constexpr Vec3 Parked{4.0f, 0.0f, 0.0f};

    static Drive& DriveOf(const Players::Player& player) { return *player.Controller()->GetAbility<Drive>(); }

    // The state counts only while the ability is active, so one left over from an earlier ride
    // does not pass. The wait is given up after 15 seconds.
    bool Reaches(DriveState state, const Players::Player& player = Local())
    {
        return RunUntil([&] { return DriveOf(player).IsActive() && DriveOf(player).State() == state; }, 15.0f);
    }

    bool Ends()
    {
        return RunUntil([] { return !Is<Drive>(); }, 15.0f);
    }

    // Seat 0 is the driver's and the others are for passengers, which decides the state to wait
    // for. A failed assertion leaves only this helper, and the calling test goes on.
    void Seat(Players::Player& player, const BaseVehicle& vehicle, std::uint8_t seat)
    {
        player.PutInVehicle(vehicle.ID, seat);
        ASSERT_TRUE(Reaches(seat == 0 ? DriveState::SitDriver : DriveState::SitPassenger, player));
    }

    // Occupancy is kept in three places, the list of players, the driver and a count of
    // references, and all of them have to be cleared.
    static bool IsUnused(const BaseVehicle& vehicle)
    {
        return vehicle.PlayersInside().empty() && !vehicle.Driver() && vehicle.DriveReferences == 0;
    }

    // Tests that remove the car from the pool do not use this reference afterwards.
    Automobile& m_Car = Spawn(Fleet::Saloon, Parked);
};

TEST_F(DriveTest, ThePlayerWalksUpGetsInAndGetsOutWithoutAJolt)
{
    const Vehicles::VehicleDoor& door = *m_Car.Doors.at(0);
    const SceneObject& pelvis = *Rig().BoneTransform(Bone::Pelvis);
    Vec3 last = pelvis.Position();
    float longestStep = 0.0f;
    float widestSwing = 0.0f;
    const Subscription watching = FrameLoop::Get().OnDraw.Subscribe([&] {
        // The exchange stores the new position and gives the one from the frame before, so this is
        // the way moved in one drawn frame. From 1.00 to 1.05 is a step of 0.05, below the 0.08
        // allowed at the end.
        longestStep = std::max(longestStep, glm::distance(pelvis.Position(), std::exchange(last, pelvis.Position())));
        widestSwing = std::max(widestSwing, door.IsOpen() ? door.Swing() : 0.0f);
    });

    Tap(Key::F);
    ASSERT_TRUE(Reaches(DriveState::SitDriver));
    EXPECT_TRUE(Local().IsDriver());
    EXPECT_EQ(m_Car.Driver(), &Local());
    EXPECT_EQ(MainCamera::Get().Mode(), CameraMode::Vehicle);
    EXPECT_THAT(pelvis.Position(), IsNear(m_Car.Seats.at(0)->Object().Position(), 0.12f));
    // Set back to zero after reading, so that the check after getting out sees only the door's
    // second opening.
    EXPECT_GT(std::exchange(widestSwing, 0.0f), 45.0f);
    EXPECT_TRUE(RunUntil([&] { return !door.IsOpen(); }, 2.0f));

    Tap(Key::F);
    ASSERT_TRUE(Ends());
    EXPECT_TRUE(IsUnused(m_Car));
    EXPECT_EQ(MainCamera::Get().Mode(), CameraMode::Ped);
    EXPECT_GT(widestSwing, 45.0f);
    EXPECT_TRUE(RunUntil([&] { return !door.IsOpen(); }, 2.0f));
    EXPECT_LT(Feet().x, Parked.x - 1.1f);
    EXPECT_LT(longestStep, 0.08f);
    // The height is masked out because the origin of the car does not lie on the ground as Parked
    // does.
    EXPECT_THAT(m_Car.Object().Position() * Vec3(1.0f, 0.0f, 1.0f), IsNear(Parked, 0.1f));
    EXPECT_TRUE(CanWalk());
}

TEST_F(DriveTest, EveryKindOnLandIsEnteredAndLeftOnFoot)
{
    // Frees the parking place, where each model of the loop is spawned in turn.
    Pools::Vehicles().Remove(m_Car.ID);
    for (const auto& model : {Fleet::Sports, Fleet::Truck, Fleet::Motorbike, Fleet::Bicycle, Fleet::Quad,
                              Fleet::Helicopter, Fleet::Aeroplane}) {
        SCOPED_TRACE(model.Name);
        const BaseVehicle& vehicle = Spawn<BaseVehicle>(model, Parked);
        // Three metres to the left and two behind the driver's seat. Its z is read from the
        // vehicle because it can differ between models.
        StandAt({Parked.x - 3.0f, 0.0f, vehicle.Seats.at(0)->Object().Position().z - 2.0f});
        Tap(Key::F);
        ASSERT_TRUE(Reaches(DriveState::SitDriver));
        Tap(Key::F);
        ASSERT_TRUE(Ends());
        RunSeconds(2.0f);
        EXPECT_NEAR(Feet().y, 0.0f, 0.03f);
        EXPECT_TRUE(IsUnused(vehicle));
        Pools::Vehicles().Remove(vehicle.ID);
    }
}

TEST_F(DriveTest, TheKeyAndTheSideChooseTheSeat)
{
    struct Case {
        Vec3 From;
        Key Pressed;
        int Seat;
    };
    // From the right, F leads to front seat 1. From behind on the left and on the right, G leads
    // to seats 2 and 3. Each case after the first starts while the player still sits in the seat
    // before it.
    for (const Case& entry :
         {Case{{3.0f, 0.0f, 0.0f}, Key::F, 1}, {{-3.0f, 0.0f, -1.0f}, Key::G, 2}, {{3.0f, 0.0f, -4.0f}, Key::G, 3}}) {
        StandAt(Parked + entry.From);
        Tap(entry.Pressed);
        ASSERT_TRUE(Reaches(DriveState::SitPassenger)) << entry.Seat;
        EXPECT_EQ(Local().DriveSeatIndex(), entry.Seat);
        EXPECT_FALSE(m_Car.Driver());
    }

    // The car is 24 metres away, too far for the key to start anything.
    StandAt({-20.0f, 0.0f, 0.0f});
    Tap(Key::F);
    EXPECT_FALSE(Is<Drive>());
}

TEST_F(DriveTest, ALockATakenSeatOrAKeyEndsTheAttempt)
{
    m_Car.SetDoorsLocked(true);
    Tap(Key::F);
    // The lock is noticed only at the door: the player walks up, reaches Open, and the attempt
    // ends with the door still shut.
    ASSERT_TRUE(Reaches(DriveState::Open));
    ASSERT_TRUE(Ends());
    EXPECT_FALSE(m_Car.Doors.at(0)->IsOpen());
    m_Car.SetDoorsLocked(false);

    StandAt({});
    RunSeconds(0.5f);
    Tap(Key::F);
    ASSERT_TRUE(Is<Drive>());
    Tap(Key::A);
    EXPECT_FALSE(Is<Drive>());

    Tap(Key::F);
    ASSERT_TRUE(RunUntil([&] { return m_Car.Doors.at(0)->IsOpen(); }));
    // Breaks off with the door already open. The door has to return to its default layer and the
    // car has to forget the player.
    Local().ClearAnimations();
    EXPECT_EQ(m_Car.Doors.at(0)->Object().GetLayer(), Layer::Default);
    EXPECT_TRUE(IsUnused(m_Car));

    StandAt({});
    RunSeconds(0.5f);
    Tap(Key::F);
    Players::RemotePlayer& rival = AddRemote({9.0f, 0.0f, 0.0f});
    // The seat is taken while the local player is on his way, so his attempt must end without
    // turning the rival out.
    Seat(rival, m_Car, 0);
    ASSERT_TRUE(Ends());
    EXPECT_EQ(m_Car.Driver(), &rival);
    EXPECT_TRUE(CanWalk());
}

TEST_F(DriveTest, ABlockedDriverLeavesByTheOtherSideOrTheRoof)
{
    Seat(Local(), m_Car, 0);
    // The block spans x 2.2 to 2.6, right where the driver would step out on the left, so he has
    // to appear beyond x 5.1 on the right.
    AddBlock(Parked + Vec3(-1.6f, 1.0f, 0.0f), {0.4f, 2.0f, 6.0f});
    Local().RemoveFromVehicle(false);
    ASSERT_TRUE(Ends());
    EXPECT_GT(Feet().x, Parked.x + 1.1f);
    EXPECT_TRUE(IsUnused(m_Car));

    Seat(Local(), m_Car, 0);
    // The first block is still there, so now both sides are shut and the roof, at about 1.45, is
    // the only way out.
    AddBlock(Parked + Vec3(1.6f, 1.0f, 0.0f), {0.4f, 2.0f, 6.0f});
    Tap(Key::F);
    RunSeconds(2.0f);
    EXPECT_TRUE(Is<Moving>());
    EXPECT_NEAR(Feet().y, 1.45f, 0.2f);
}

TEST_F(DriveTest, TheCameraGoesBackToTheVehicleThatThePlayerSitsInOrElseToHim)
{
    MainCamera& camera = MainCamera::Get();
    Seat(Local(), m_Car, 1);
    // Without a mode of its own, the camera has to work out from the player which target to return
    // to.
    camera.SetMode(CameraMode::None);
    camera.BackToTarget();
    EXPECT_EQ(camera.Mode(), CameraMode::Vehicle);
    EXPECT_EQ(camera.TargetTransform(), &m_Car.Object());

    Local().RemoveFromVehicle(true);
    camera.SetMode(CameraMode::None);
    camera.BackToTarget();
    EXPECT_EQ(camera.Mode(), CameraMode::Ped);
    EXPECT_EQ(camera.TargetTransform(), &Local().Object());
}

TEST_F(DriveTest, APutInTurnsOutTheOccupantAndGivesTheOldVehicleBack)
{
    Players::RemotePlayer& occupant = AddRemote({9.0f, 0.0f, 0.0f});
    Seat(occupant, m_Car, 0);
    Seat(Local(), m_Car, 0);
    EXPECT_FALSE(occupant.InVehicle());

    Local().PutInVehicle(m_Car.ID, 7);
    EXPECT_TRUE(Local().IsDriver()) << "there is no such seat";

    // No vehicle has this ID yet, so the player waits. The one created next has to receive exactly
    // this ID for the wait to end in a seat.
    Local().PutInVehicle(m_Car.ID + 1, 1);
    EXPECT_TRUE(Local().IsWaitingForVehicle());
    Create(Fleet::Sports, {-10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(Reaches(DriveState::SitPassenger));
    EXPECT_FALSE(Local().IsWaitingForVehicle());
    EXPECT_TRUE(IsUnused(m_Car));
    EXPECT_EQ(Local().Vehicle()->DriveReferences, 1);

    Local().PutInVehicle(999, 0);
    // Nothing with ID 999 ever comes, and after 10.5 seconds the waiting must have been given up.
    RunSeconds(10.5f);
    EXPECT_FALSE(Local().IsWaitingForVehicle());
}

TEST_F(DriveTest, AnOccupantTurnedOutWithinTheVehicleNeitherShovesItNorLetsItPassOnceApart)
{
    for (const Sandbox::FleetVehicle& model : {Fleet::Saloon, Fleet::Quad}) {
        SCOPED_TRACE(model.Id);
        auto& vehicle = Spawn<BaseVehicle>(model, {-6.0f, 0.0f, 0.0f});
        Players::RemotePlayer& occupant = AddRemote({-9.0f, 0.0f, 0.0f});
        Seat(occupant, vehicle, 0);
        // Awake, as a vehicle is when it has just stopped.
        vehicle.Body().SetVelocity({0.0f, 0.0f, 0.5f});
        Seat(Local(), vehicle, 0);
        const Vec3 turnedOut = occupant.Object().Position();
        float lowest = vehicle.Object().Position().y;
        {
            // Tracks the lowest point over every drawn frame, as a short push into the ground
            // could be over by the end. The subscription ends with this block, before the vehicle
            // is driven.
            const Subscription watching =
                FrameLoop::Get().OnDraw.Subscribe([&] { lowest = std::min(lowest, vehicle.Object().Position().y); });
            RunSeconds(2.0f);
        }
        EXPECT_NEAR(lowest, model.OriginHeight, 0.05f) << "the vehicle was shoved into the ground";

        TakeWheel(vehicle);
        Press(Key::W);
        // First drives well past the occupant. Backing up for six seconds must then be stopped by
        // him, so the vehicle has to stay more than half a metre beyond his place.
        ASSERT_TRUE(RunUntil([&] { return vehicle.Object().Position().z > turnedOut.z + 6.0f; }, 10.0f));
        Release(Key::W);
        Press(Key::S);
        RunSeconds(6.0f);
        Release(Key::S);
        EXPECT_GT(vehicle.Object().Position().z, turnedOut.z + 0.5f) << "it backed through the occupant";

        // Empties the vehicle before it is removed, and lets two frames pass before the next model
        // takes the same place.
        Local().RemoveFromVehicle(true);
        occupant.Remove(false);
        Pools::Vehicles().Remove(vehicle.ID);
        RunFrames(2);
    }
}

TEST_F(DriveTest, WheneverTheVehicleVanishesThePlayerEndsOnFoot)
{
    using enum DriveState;
    Pools::Vehicles().Remove(m_Car.ID);
    for (const DriveState state : {Move, Open, GetIn, SitClose, SitDriver, GetOut, Close}) {
        SCOPED_TRACE(static_cast<int>(state));
        StandAt({});
        RunSeconds(0.5f);
        // Only the ID is kept, since the vehicle is gone before the round ends.
        const std::uint16_t id = Spawn(Fleet::Saloon, Parked).ID;
        Tap(Key::F);
        // Relies on the order of the enum: GetOut and Close come after SitDriver and need a second
        // press to be reached.
        if (state >= GetOut) {
            ASSERT_TRUE(Reaches(SitDriver));
            Tap(Key::F);
        }
        ASSERT_TRUE(Reaches(state));
        // Goes a little way into the state, so that the vehicle vanishes in the middle of it and
        // not at its start.
        RunSeconds(0.2f);
        Pools::Vehicles().Remove(id);
        EXPECT_TRUE(CanWalk());
        EXPECT_TRUE(Local().NetworkUpdate());
        EXPECT_EQ(MainCamera::Get().TargetTransform(), &Local().Object());
    }
    EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
}

TEST_F(DriveTest, ARemotePlayerActsOutGettingInAndOutlastsTheVehicle)
{
    // The seat's position brought down to the ground, then 1.3 to the left and 0.6 back.
    const Vec3 door = m_Car.Seats.at(0)->Object().Position() * Vec3(1.0f, 0.0f, 1.0f) + Vec3(-1.3f, 0.0f, -0.6f);
    // A handle, so that the check after the vehicle's removal can tell whether the player still
    // exists.
    const Handle<Players::RemotePlayer> bob = &AddRemote(door);
    bob->OnEnterVehicle(m_Car.ID, false);
    ASSERT_TRUE(Reaches(DriveState::SitDriver, *bob));
    // Putting him into the seat he already has must leave him sitting there as the driver.
    Seat(*bob, m_Car, 0);

    bob->RemoveFromVehicle(false);
    ASSERT_TRUE(RunUntil([&] { return !DriveOf(*bob).IsActive(); }));
    EXPECT_THAT(bob->Object().Position(), IsNear(door, 0.7f));
    EXPECT_TRUE(bob->NetworkUpdate());

    Seat(*bob, m_Car, 0);
    bob->Remove(false);
    EXPECT_TRUE(IsUnused(m_Car));
    Pools::Vehicles().Remove(m_Car.ID);
    RunFrames(2);
    ASSERT_TRUE(bob);
    EXPECT_FALSE(bob->InVehicle());
    EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
}

} // namespace
} // namespace Quarro::Testing
