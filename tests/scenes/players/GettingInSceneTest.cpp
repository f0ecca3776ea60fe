/*
 * Follows two clients through one car ride: Bob gets in as a passenger, Alice takes the wheel, and
 * both get out again. Alice's client is where the states, doors and pictures are observed, while
 * Bob's keys are pressed in his own client through Run. The car is added before anyone joins, and
 * both players must stand beside it before a key is tapped. Bob is seated before Alice starts,
 * which fixes the order of the entries that the server hears.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/drive/Drive.h"
#include "client/players/rig/Character.h"
#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/parts/VehicleDoor.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/features/Garage.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using Sandbox::Server::Rpc;
using GettingInScene = SceneFixture;

constexpr Vec3 Parked = Sandbox::Layout::SquareCenter + Vec3(20.0f, 0.0f, 20.0f);

// A drive ability that is not active does not count, whatever state it still holds. The controller
// is dereferenced unchecked, so the player must already have a body.
bool IsIn(const Players::Player& player, DriveState state)
{
    const Drive& drive = *player.Controller()->GetAbility<Drive>();
    return drive.IsActive() && drive.State() == state;
}

// A player without a controller is not on foot either, so a wait on this also waits for the body.
bool IsOnFoot(const Players::Player& player)
{
    return player.Controller() && !player.Controller()->IsAbilityTypeActive<Drive>();
}

// Works on the local player of whichever client runs it, so Bob's call has to go through
// OtherClient::Run. A negative sideways is the side of lower x: -2.5 puts Alice there, 3.0 puts
// Bob opposite.
void StandBesideCar(GameClient& game, float sideways)
{
    const Vec3 place = Parked + Vec3(sideways, 0.0f, -3.5f);
    const Players::LocalPlayer& player = Pools::Players().LocalPlayer();
    game.Say(fmt::format("/pos {} {} {}", place.x, place.z, place.y + 1.0f));
    game.WaitFor([&] { return glm::distance(player.Object().Position(), place) < 0.1f; }, "the teleport");
    // Arriving is not enough: the caller taps a key next, so the HUD must first know of a vehicle
    // nearby.
    game.WaitForPage("interface('Hud').hasNearestVehicle");
    game.Play(0.5f);
}

TEST_F(GettingInScene, TwoPlayersSeeEachOtherGetIntoACarAndOutAgain)
{
    m_ServerOptions.IsFurnished = false;
    const int carID = Server().Lock()->Get<Sandbox::Server::Garage>().Add(Sandbox::Fleet::Saloon, {Parked}).Id;
    GameClient& game = Join("Alice");
    OtherClient& other = JoinOther("Bob");
    StandBesideCar(game, -2.5f);
    other.Run([](GameClient& bobs) { StandBesideCar(bobs, 3.0f); });
    const Players::Player& alice = Pools::Players().LocalPlayer();
    const Players::Player& bob = *Pools::Players().Get(Server().FindPlayer("Bob")->Id);
    // Bound once and used to the end, so both players and the car must be in Alice's pools by now;
    // the waits beside the car come first for that reason.
    const auto& car = *Pools::Vehicles().Get(carID);

    other.Run([](GameClient& bobs) { bobs.Tap(Key::G); });
    game.WaitFor([&] { return IsIn(bob, DriveState::Open); }, "Bob at the door");
    // The seat has two signs, the state of Drive and InVehicle, and both must hold before the seat
    // index is read.
    game.WaitFor([&] { return IsIn(bob, DriveState::SitPassenger) && bob.InVehicle(); }, "Bob in his seat");
    EXPECT_EQ(bob.DriveSeatIndex(), 3);

    game.Tap(Key::F);
    // Past 20 but not yet seated, so the picture catches the door while it stands open.
    game.WaitFor([&] { return car.Doors.at(0)->Swing() > 20.0f; }, "the door to open");
    game.TakePicture("getting-in-door");
    game.WaitFor([&] { return IsIn(alice, DriveState::SitDriver); }, "Alice at the wheel");
    game.TakePicture("getting-in-seated");
    const auto entries = Server().Heard(Rpc::EnterVehicle);
    ASSERT_EQ(entries.size(), 2);
    // Bob sat down before Alice tapped her key, so his entry is first with the passenger flag 1,
    // and hers follows with 0.
    for (const auto& [entry, isPassenger] : {std::pair{entries[0], 1}, {entries[1], 0}}) {
        Sandbox::Server::PayloadReader payload = entry.Read();
        EXPECT_EQ(payload.U16(), carID);
        EXPECT_EQ(payload.U8(), isPassenger);
    }

    other.Run([](GameClient& bobs) { bobs.Tap(Key::F); });
    game.Tap(Key::F);
    game.WaitFor([&] { return IsIn(bob, DriveState::GetOut); }, "Bob getting out");
    game.Play(0.6f);
    game.TakePicture("getting-out");
    game.WaitFor([&] { return IsOnFoot(alice) && IsOnFoot(bob); }, "both on foot");
    // Doors 0 and 3 are checked apart from the players, since being on foot does not say that a
    // door has shut.
    game.WaitFor([&] { return !car.Doors.at(0)->IsOpen() && !car.Doors.at(3)->IsOpen(); }, "the doors to shut");
    EXPECT_EQ(Server().Heard(Rpc::ExitVehicle).size(), 2);
    // Each must come out on the side they went in: Alice more than a metre below the car's x, Bob
    // more than a metre above it.
    EXPECT_LT(alice.Object().Position().x, Parked.x - 1.0f);
    EXPECT_GT(bob.Object().Position().x, Parked.x + 1.0f);
}

} // namespace
} // namespace Quarro::Testing
