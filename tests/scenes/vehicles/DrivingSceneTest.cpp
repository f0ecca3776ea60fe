/*
 * Drives wheeled vehicles with key presses and compares three views of them: the client's own
 * objects, the server's state and the packets that the server heard. A scene usually parks its
 * vehicles on the server, joins, and finds the client's copy by the same id. Client and layout
 * positions share one set of axes; FromLayout turns them into the server's, where the client's z
 * is y. The server learns of things later than the client, so checks on it follow a wait or allow
 * some distance.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Moving.h"
#include "client/players/rig/Character.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/server/Route.h"
#include "sandbox/server/features/Garage.h"
#include "sandbox/server/wire/Axes.h"
#include "sandbox/server/wire/Records.h"
#include "tests/scenes/support/HeldKey.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/scenes/vehicles/KeyboardDriver.h"
#include "tests/scenes/vehicles/MotionWatch.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox;
using namespace Sandbox::Server;
using Vehicles::Controllers::Automobile;
using Vehicles::Controllers::BaseVehicle;

Players::LocalPlayer& Me()
{
    return Pools::Players().LocalPlayer();
}

class DrivingScene : public SceneFixture {
protected:
    // Must be set before the first Server(), Park or Join, since the server takes its options when
    // it starts. A scene that wants the furnished town sets it back first.
    DrivingScene() { m_ServerOptions.IsFurnished = false; }

    // Starts the sandbox if need be, so it can come before Join. The lock is a temporary that
    // lasts to the end of the statement, by which time the id has been copied out.
    VehicleId Park(const FleetVehicle& model, const Layout::Spot& spot)
    {
        return Server().Lock()->Get<Garage>().Add(model, spot).Id;
    }

    template <class Kind = Automobile>
    Kind& WaitForVehicle(VehicleId id)
    {
        // The vehicle is looked up anew on each try, as it is missing from the pool until the
        // server's news of it arrives. Being there is not enough: it must also be unfrozen before
        // it can move.
        Client().WaitFor([&] { return Pools::Vehicles().Get(id) && !Pools::Vehicles().Get(id)->IsFreezed(); },
                         "the vehicle");
        return *Pools::Vehicles().Get<Kind>(id);
    }

    // Copied while the lock is held, so the result can be read without it. It is a snapshot, and a
    // wait has to call this again on each try.
    Vehicle OnServer(VehicleId id) { return *Server().Lock()->Get<Garage>().Find(id); }

    void WaitUntilDriving(const Automobile& car)
    {
        // Sitting at the wheel and a running engine are separate conditions, and the keys that
        // follow need both.
        Client().WaitFor([&] { return car.IsDrivenByLocalPlayer() && car.EngineState(); }, "the engine to start");
    }

    template <class Record>
    Record LastHeard(Packet id)
    {
        const std::vector<Heard> heard = Server().Heard(id);
        // With nothing heard, size() - 1 wraps to the largest index and at() throws, so the scene
        // fails instead of reading past the end. Wait for a packet of this kind first.
        PayloadReader reader = heard.at(heard.size() - 1).Read();
        const Record record = Record::Read(reader);
        // Bytes left over would mean that the record and the packet disagree about the layout.
        EXPECT_EQ(reader.BytesLeft(), 0u);
        return record;
    }
};

TEST_F(DrivingScene, TwoPlayersGetInDriveRoundTheBlockAndGetOut)
{
    const Route round(Layout::DriveRoute(0, 0, 0, 0));
    // On the street west of the square, facing north.
    const Vec3 start = round.At(-30.0f);
    const VehicleId id = Park(Fleet::Saloon, {start, 0.0f});
    // Offsets are in layout axes, measured from the parked car. WaistHeight is added after the
    // conversion, in the server's axes.
    const auto sendTo = [&](std::string_view name, Vec3 offset) {
        Server().Send(name, {Rpc::SetPlayerPos, Payload().Vector(FromLayout(start + offset) + WaistHeight)});
    };

    GameClient& game = Join("Alice");
    OtherClient& bob = JoinOther("Bob");
    Automobile& car = WaitForVehicle(id);
    // The car faces north, so -3.5 puts Alice on its left and 3.5 puts Bob on its right. They are
    // moved only now, when both have joined and the car is there.
    sendTo("Alice", {-3.5f, 0.2f, -3.0f});
    sendTo("Bob", {3.5f, 0.2f, 1.0f});
    game.WaitForPage("interface('Hud').hasNearestVehicle");
    // She arrives slightly above the ground, so the key waits until she is in control of her feet.
    game.WaitFor([] { return !Me().IsFreezed() && Me().Controller()->IsAbilityTypeActive<Moving>(); },
                 "Alice to stand");
    game.Tap(Key::F);
    WaitUntilDriving(car);
    // Runs in Bob's process, so Me() is Bob in here. He waits for a driver as well as a seat, and
    // the watch starts on his copy of the car, not on Alice's.
    bob.Run([](GameClient& his) {
        his.WaitForPage("interface('Hud').hasNearestVehicle");
        his.Tap(Key::G);
        his.WaitFor([] { return Me().IsPassenger() && Me().NetworkUpdate() && Me().Vehicle()->Driver(); },
                    "a seat beside Alice");
        MotionWatch::Start(*Me().Vehicle());
    });
    // Waits for the packet too, because LastHeard below throws when there is none.
    game.WaitFor([&] { return car.PlayersInside().size() == 2 && !Server().Heard(Packet::PassengerSync).empty(); },
                 "Bob to sit");
    EXPECT_EQ(LastHeard<PassengerRecord>(Packet::PassengerSync).SeatFlags, 1);
    game.TakePicture("driving-seated");

    std::vector<Vec3> corners = Layout::DriveRoute(0, 0, 0, 0);
    // The route begins at its first corner, while the car stands before it. With the start put in
    // front, the lap begins under the car.
    corners.insert(corners.begin(), start);
    const Route lap(corners);
    EXPECT_GE(DriveAlong(game, car, lap, lap.Length()), 3);
    game.WaitForText("#speedometer", "km/h");

    game.Press(Key::Space);
    // It must stand before S is pressed, so that what follows is reversing from rest and not
    // braking. Backwards shows as a negative LocalForwardVelocity.
    game.WaitFor([&] { return car.Speed() < 0.1f; }, "the handbrake to stop it");
    game.Release(Key::Space);
    game.Press(Key::S);
    game.WaitFor([&] { return car.LocalForwardVelocity < -3.0f; }, "it to reverse");
    game.TakePicture("driving-reversing");
    game.Release(Key::S);
    // Only a body at rest can be held to 5 cm, since a moving one is already ahead of what the
    // server last heard.
    game.WaitFor([&] { return car.Physics().IsSleeping(); }, "it to come to rest");
    EXPECT_THAT(OnServer(id).Position, IsNear(FromLayout(car.Object().Position()), 0.05f));

    // Measured in Bob's process, on the car as it was shown to him. Its position may differ more
    // than the server's, 0.3 m against 0.05 m.
    const MotionWatch::Report ride = MotionWatch::FinishIn(bob);
    EXPECT_GT(ride.Travelled, round.Length() - 50.0f);
    EXPECT_LT(ride.Jolt, 0.3f);
    EXPECT_THAT(ride.Position, IsNear(car.Object().Position(), 0.3f));

    game.Tap(Key::F);
    game.WaitFor([&] { return !Me().InVehicle() && !car.EngineState(); }, "Alice to get out");
    // Bob is still seated, so his own vehicle is the one that loses its driver.
    bob.Run([](GameClient& his) { his.WaitFor([] { return !Me().Vehicle()->Driver(); }, "Alice to leave the wheel"); });
}

TEST_F(DrivingScene, ATruckTowsItsTrailerAndTheServerHearsOfBoth)
{
    // Both face east along one line. The truck is at x -15 and the trailer at -26, so the trailer
    // stands 11 m behind and straight reversing meets it.
    const VehicleId truckId = Park(Fleet::Truck, {Layout::SquareCenter + Vec3(-15, 0, 10), 90.0f});
    const VehicleId trailerId = Park(Fleet::Trailer, {Layout::SquareCenter + Vec3(-26, 0, 10), 90.0f});
    GameClient& game = Join("Alice");
    Automobile& truck = WaitForVehicle(truckId);
    const BaseVehicle& trailer = WaitForVehicle<BaseVehicle>(trailerId);
    EXPECT_THAT(truck.Object().Forward(), IsNear(Axis::Right, 0.02f));
    // Seat 0 is the driver's. The server seats her directly, without a walk to the door.
    Server().Send("Alice", {Rpc::PutPlayerInVehicle, Payload().U16(truckId).U8(0)});
    WaitUntilDriving(truck);

    HeldKey back(Key::S);
    // The comma sets the key on each try and then answers whether the trailer is coupled. S is
    // down below 2 m/s and up above it, so the truck creeps back: at 1.5 it pushes on, at 2.3 it
    // rolls.
    game.WaitFor([&] { return back.Set(truck.Speed() < 2.0f), truck.Trailer() == &trailer; }, "the trailer to couple");
    back.Set(false);
    game.Press(Key::W);
    game.WaitFor([&] { return trailer.LocalForwardVelocity > 6.0f; }, "the trailer to follow");
    game.Press(Key::A);
    // The key takes effect here at once, but the checks below read packets, so wait until one
    // carries the full left turn.
    game.WaitFor([&] { return LastHeard<DriverRecord>(Packet::DriverSync).Input.LeftRight == -128; },
                 "the steering to be heard");

    // Bit 3, the value 8. Comparing the whole field also proves that no other key is reported.
    constexpr std::uint16_t ThrottleKey = 1 << 3;
    const auto driver = LastHeard<DriverRecord>(Packet::DriverSync);
    EXPECT_EQ(driver.Vehicle, truckId);
    EXPECT_EQ(driver.Trailer, trailerId);
    EXPECT_EQ(driver.Input.UpDown, 128);
    EXPECT_EQ(driver.Input.Keys, ThrottleKey);
    EXPECT_EQ(driver.VehicleHealth, 1000.0f);
    // SpeedScale brings the packet's speed to the client's unit. The packet is a little older than
    // the velocity it is held against, hence the wide margin.
    EXPECT_THAT(driver.Speed * DriverRecord::SpeedScale, IsNear(FromLayout(truck.Velocity()), 2.0f));
    EXPECT_NEAR(HeadingOf(driver.Rotation), 275.0f, 12.0f);
    const auto towed = LastHeard<TrailerRecord>(Packet::TrailerSync);
    EXPECT_EQ(towed.Trailer, trailerId);
    EXPECT_THAT(towed.Position, IsNear(FromLayout(trailer.Object().Position()), 2.0f));

    game.Play(1.0f);
    game.TakePicture("driving-trailer");
    game.Say("/tow");
    game.WaitFor([&] { return !truck.Trailer(); }, "the trailer to be dropped");
}

TEST_F(DrivingScene, TheNearestPlayerReportsACarThatNobodyDrives)
{
    const VehicleId id = Park(Fleet::Sports, {Layout::SquareCenter + Vec3(6, 0, 0), 0.0f});
    GameClient& game = Join("Alice");
    const Automobile& car = WaitForVehicle(id);
    game.WaitFor([&] { return car.Physics().IsSleeping(); }, "it to settle");
    // Lets reports that are still under way arrive before they are counted. The count must then
    // stand still for half a second, which shows that a resting car is not reported.
    game.Play(0.3f);
    const std::size_t reports = Server().Heard(Packet::UnoccupiedSync).size();
    game.Play(0.5f);
    EXPECT_EQ(Server().Heard(Packet::UnoccupiedSync).size(), reports);

    // Pushes the body directly, so the car moves with nobody at the wheel.
    car.Body().SetVelocity(Axis::Forward * 8.0f);
    // The server's y is the layout's z. The car began level with the square's centre, so this asks
    // for 2 m of travel.
    game.WaitFor([&] { return OnServer(id).Position.y > Layout::SquareCenter.z + 2.0f; },
                 "the server to hear of the push");
    const auto record = LastHeard<UnoccupiedRecord>(Packet::UnoccupiedSync);
    EXPECT_THAT(record.Direction, IsNear(FromLayout(Axis::Forward), 0.05f));
    // Needs no FromLayout, as x is the same axis on both sides.
    EXPECT_THAT(record.Roll, IsNear(Axis::Right, 0.05f));
    // Accepts 5.5 to 8.5, since the car slows down from 8 once it has been pushed.
    EXPECT_NEAR(record.Speed.y * DriverRecord::SpeedScale, 7.0f, 1.5f);
    EXPECT_EQ(record.Health, 1000.0f);
}

TEST_F(DrivingScene, TheTownHasParkedCarsAndTrafficAndGivesAnyCarOnRequest)
{
    // Undoes the fixture's setting, in time because Join is what starts the server.
    m_ServerOptions.IsFurnished = true;
    m_ServerOptions.Bots = 6;
    GameClient& game = Join("Alice");
    const auto trafficCar = []() -> const BaseVehicle* {
        for (const auto& player : Pools::Players().PlayersInStream) {
            if (player->IsDriver() && player->Vehicle()->Speed() > 8.0f)
                return player->Vehicle();
        }
        return nullptr;
    };
    game.WaitFor([&] { return trafficCar() != nullptr; }, "a bot to drive by");
    // No frame passes between the wait and this call, so the lookup still finds a car.
    const auto& driven = dynamic_cast<const Automobile&>(*trafficCar());
    EXPECT_TRUE(driven.EngineState());
    EXPECT_TRUE(driven.Physics().IsGrounded());
    EXPECT_GT(driven.LocalForwardVelocity, 8.0f);

    const Vec3 bay = Layout::ParkingBay(6).Position;
    const auto* parked = dynamic_cast<const Automobile*>(Pools::Vehicles().GetNearest(bay, 1.0f));
    // Null when nothing stands within a metre of the bay or when it is no Automobile. The
    // assertion ends the test before the pointer is used.
    ASSERT_TRUE(parked);
    game.WaitFor([&] { return parked->Physics().IsSleeping(); }, "the parked car to settle");
    // A vehicle's origin lies OriginHeight above the ground that it stands on.
    EXPECT_THAT(parked->Object().Position(), IsNear(bay + Axis::Up * Fleet::Saloon.OriginHeight, 0.05f));

    for (const FleetVehicle& model : {Fleet::Truck, Fleet::Sports}) {
        game.Say("/vehicle " + std::string(model.Name));
        // Compares the name because Alice still drives the truck when she asks for the sports car;
        // being a driver alone would be true at once.
        game.WaitFor(
            [&] {
                return Me().IsDriver() && Me().Vehicle()->Object().Name() == model.Name && !Me().Vehicle()->IsFreezed();
            },
            model.Name);
        const auto& car = dynamic_cast<const Automobile&>(*Me().Vehicle());
        WaitUntilDriving(car);
        // It need not fall asleep: passers-by bump into it.
        game.Play(1.0f);
        EXPECT_TRUE(car.Physics().IsGrounded());
        EXPECT_THAT(car.Object().Position(), IsNear(Layout::SquareCenter + Axis::Up * model.OriginHeight, 1.0f));
    }
    game.Look({1500.0f, 0.0f});
    game.Play(0.5f);
    game.TakePicture("driving-town");
}

TEST_F(DrivingScene, ALostConnectionWhileTowingLeavesThePlayerOnFoot)
{
    GameClient& game = Join("Alice");
    game.Say("/vehicle truck");
    game.WaitFor([] { return Me().IsDriver(); }, "the truck");
    const auto& truck = dynamic_cast<const Automobile&>(*Me().Vehicle());
    WaitUntilDriving(truck);
    game.Say("/vehicle trailer");
    // Relies on ids being handed out in sequence, with nothing else creating a vehicle in this
    // unfurnished town.
    WaitForVehicle<BaseVehicle>(static_cast<VehicleId>(truck.ID + 1));
    game.Say("/tow");
    game.WaitFor([&] { return truck.Trailer() != nullptr; }, "the trailer to couple");
    // W stays down to the end of the test. The same key that drives the truck must make Alice run
    // once she is on foot again.
    game.Press(Key::W);
    game.WaitFor([&] { return truck.Speed() > 5.0f; }, "it to move");

    // The client gets no goodbye and must notice the loss by itself. The new server has the same
    // port, so it can be reached again, but knows nothing of the old vehicles.
    CrashServer();
    RestartServer();
    game.WaitFor([] { return Pools::Vehicles().Items().empty(); }, "the reset");
    // The controller comes first, as there may be none while she is being spawned again.
    game.WaitFor([] { return Me().Controller() && !Me().InVehicle() && glm::length(Me().Velocity()) > 2.0f; },
                 "Alice to run again");
    EXPECT_EQ(Time::FixedDelta(), 0.03f);
}

} // namespace
} // namespace Quarro::Testing
