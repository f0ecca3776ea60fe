/*
 * Flies aircraft by keyboard alone. A key is either up or down, so steering works as a loop: Fly
 * reads the craft's state in every frame, sets the keys from it and then tests whether the goal is
 * reached. In two scenes Bob's client, a process of its own, watches the pilot from outside and
 * reports how smooth the flight looked there. The last scene uses the plain fixture, and so the
 * town with the server's default options.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Fall.h"
#include "client/players/abilities/Moving.h"
#include "client/players/rig/Character.h"
#include "client/vehicles/aircraft/airplane/Airplane.h"
#include "client/vehicles/aircraft/airplane/AirplaneAerodynamics.h"
#include "client/vehicles/aircraft/helicopter/Helicopter.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSource.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/content/vehicles/Fleet.h"
#include "tests/scenes/support/HeldKey.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/scenes/vehicles/MotionWatch.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox;
using namespace Vehicles::Controllers;

/// Metres above the square.
constexpr float HoverHeight = 10.0f;

class FlyingScene : public SceneFixture {
protected:
    // Leaves no bots or parked vehicles about, so the pilot is the only other player whom Bob can
    // see.
    FlyingScene() { m_ServerOptions.IsFurnished = false; }

    template <class Kind>
    Kind& Board(const std::string& name)
    {
        const Players::LocalPlayer& me = Pools::Players().LocalPlayer();
        // Asked anew on each call, because the vehicle appears only after the command is answered.
        // The cast yields null for a vehicle of another kind, so the wait goes on until the right
        // one is there.
        const auto ride = [&] { return me.IsDriver() ? dynamic_cast<Kind*>(me.Vehicle()) : nullptr; };
        Client().Say("/vehicle " + name);
        Client().WaitFor([&] { return ride() && !ride()->IsFreezed() && ride()->EngineState(); }, "the " + name);
        return *ride();
    }

    static void WatchThePilotIn(OtherClient& client)
    {
        // Runs in Bob's process, where the first player in stream is the pilot. The half second
        // lets the craft settle, so that its arrival is not taken for a jolt.
        client.Run([](GameClient& game) {
            const auto& others = Pools::Players().PlayersInStream;
            game.WaitFor([&] { return !others.empty() && others[0]->IsDriver() && !others[0]->Vehicle()->IsFreezed(); },
                         "the pilot to board");
            game.Play(0.5f);
            MotionWatch::Start(*others[0]->Vehicle());
        });
    }

    /// Works the keys in every frame until a condition holds.
    void Fly(const std::function<void()>& steer, const Condition& isDone, std::string_view what)
    {
        // Steers before testing, so the keys are set at least once even if the goal is already
        // reached.
        Client().WaitFor(
            [&] {
                steer();
                return isDone();
            },
            what);
    }

    static Condition After(double seconds)
    {
        // The end is fixed when After is called, not when the flight begins, so call it right in
        // the argument of Fly.
        return [end = Time::Now() + seconds] { return Time::Now() >= end; };
    }
};

TEST_F(FlyingScene, AHelicopterLiftsOffHoldsItsHeightByTapsFliesAndLands)
{
    GameClient& game = Join("Alice");
    OtherClient& bob = JoinOther("Bob");
    bob.Run([](GameClient& his) { his.Say("/pos 108 162 11"); });
    const Vec3 pad = Layout::SquareCenter + Axis::Back * 30.0f;
    // The command takes the server's order of axes, with the height last.
    game.Say(fmt::format("/pos {} {} {}", pad.x, pad.z, pad.y + 1.0f));
    game.WaitFor([&] { return glm::distance(Pools::Players().LocalPlayer().Object().Position(), pad) < 0.5f; },
                 "the teleport");
    game.Play(0.2f);
    const auto& helicopter = Board<Helicopter>("helicopter");
    WatchThePilotIn(bob);

    // Height above the pad of the craft's underside, so that 0 means landed.
    const auto height = [&] { return helicopter.Object().Position().y - pad.y - Fleet::Helicopter.OriginHeight; };
    HeldKey lift(Key::W);
    // Aims at where the craft will be in 3.5 s at its present speed. At 8 m and rising by 1 m/s
    // that is 11.5, above 10, so W is let go; rising by 0.2 it is 8.7, so W is held. Going by
    // height alone would overshoot and swing.
    const auto tap = [&] { lift.Set(height() + 3.5f * helicopter.Velocity().y < HoverHeight); };
    Fly(tap, [&] { return helicopter.Lift.RotorSpeed() > 0.55f; }, "the rotor to come up to speed");
    Fly(tap, [&] { return height() > 8.5f; }, "it to climb");
    EXPECT_TRUE(helicopter.Sound->IsPlaying());
    float worstError = 0.0f;
    // Measuring can begin as low as 8.5 m, with 1.5 m of the permitted 2 m already used up.
    const auto tapAndMeasure = [&] {
        tap();
        worstError = std::max(worstError, std::abs(height() - HoverHeight));
    };
    Fly(tapAndMeasure, After(5.0), "it to hover");
    EXPECT_LT(worstError, 2.0f);

    game.Press(Key::UpArrow);
    // A forward y of -0.12 is a nose about 7 degrees down, enough to gather speed. The taps go on
    // throughout, so the height is held meanwhile.
    Fly(tap, [&] { return helicopter.Object().Forward().y < -0.12f; }, "the nose to dip");
    game.Release(Key::UpArrow);
    Fly(tap, [&] { return helicopter.Object().Position().z > pad.z + 20.0f; }, "it to cross the square");
    game.TakePicture("flying-helicopter");
    bob.Run([](GameClient& his) { his.TakePicture("flying-helicopter-seen"); });
    // Raising the nose is the brake: the rotor now pulls against the motion.
    game.Press(Key::DownArrow);
    Fly(tap, [&] { return helicopter.Object().Forward().y > 0.08f; }, "the nose to rise");
    game.Release(Key::DownArrow);
    Fly(tap, [&] { return helicopter.Velocity().z < 1.5f; }, "it to slow");

    // W must be up before S is worked, or the two would act against each other.
    lift.Set(false);
    HeldKey sink(Key::S);
    // S is down only while it sinks slower than 1 m/s: held at 0.5, let go at 1.4. This keeps the
    // touchdown gentle.
    Fly([&] { sink.Set(helicopter.Velocity().y > -1.0f); }, [&] { return helicopter.IsOnSurface(); }, "it to sink");
    sink.Set(false);
    game.WaitFor([&] { return glm::length(helicopter.Velocity()) < 0.01f; }, "it to land");
    game.Play(0.5f);
    EXPECT_NEAR(height(), 0.0f, 0.1f);
    EXPECT_THAT(helicopter.Object().Up(), IsNear(Axis::Up, 0.02f));

    // Taken after the landing, so that both positions are at rest and can be compared.
    const MotionWatch::Report seen = MotionWatch::FinishIn(bob);
    // About 10 m up, more than 20 across and 10 down make some 40, so 35 leaves room.
    EXPECT_GT(seen.Travelled, 35.0f);
    EXPECT_LT(seen.Jolt, 0.3f);
    EXPECT_THAT(seen.Position, IsNear(helicopter.Object().Position(), 0.3f));
}

TEST_F(FlyingScene, AnAeroplaneTakesOffFromTheRunwayClimbsAndBanksRoundAndItsPilotFallsWhenHeGetsOut)
{
    GameClient& game = Join("Alice");
    OtherClient& bob = JoinOther("Bob");
    bob.Run([](GameClient& his) { his.Say("/pos 615 625 11"); });
    const auto& plane = Board<Airplane>("aeroplane");
    // The origin is expected at its own height above the street. Were the craft placed by its
    // pilot's position, it would be off by the difference.
    EXPECT_NEAR(plane.Object().Position().y, Layout::StreetHeight + Fleet::Aeroplane.OriginHeight, 0.2f)
        << "its pilot's feet are not the ground";
    game.WaitFor([&] { return plane.HasStarted(); }, "it to start");
    WatchThePilotIn(bob);
    game.TakePicture("flying-runway");

    game.Press(Key::W);
    game.WaitFor([&] { return plane.Speed() > 24.0f; }, "the speed to fly");
    // The runway lies along x, so z shows drift to the side. Nobody has steered yet.
    EXPECT_NEAR(plane.Object().Position().z, Layout::RunwayStart.z, 1.0f);

    HeldKey push(Key::UpArrow);
    HeldKey pull(Key::DownArrow);
    HeldKey left(Key::A);
    HeldKey right(Key::D);
    // The steering captures these two by reference, so assigning them later changes the course
    // without a new function.
    float wantedClimb = 0.3f;
    float wantedBank = 0.0f;
    const auto steer = [&] {
        // In the craft's own axes, x is the pitching and z the rolling. Subtracting 0.2 of each
        // gives the attitude expected 0.2 s ahead, so a key is let go before the target is passed.
        const Vec3 spin = plane.Object().InverseTransformDirection(plane.Body().AngularVelocity());
        const float climb = plane.Object().Forward().y - 0.2f * spin.x;
        const float bank = -plane.Object().Right().y - 0.2f * spin.z;
        // Between the limits no key is down. With 0.3 wanted, it pulls below 0.27 and pushes above
        // 0.4, which keeps the two keys from fighting.
        pull.Set(climb < wantedClimb - 0.03f);
        push.Set(climb > wantedClimb + 0.1f);
        right.Set(bank < wantedBank - 0.1f);
        left.Set(bank > wantedBank + 0.1f);
    };
    const auto height = [&] { return plane.Object().Position().y - Layout::StreetHeight; };
    Fly(steer, [&] { return height() > 30.0f; }, "it to climb");
    game.Release(Key::W);
    game.Tap(Key::G);
    EXPECT_FALSE(plane.isWheelsOpen);

    wantedClimb = 0.1f;
    // The right wing's dip as a sine: 0.7 is about 44 degrees, which fits the roll angle of 45
    // expected below.
    wantedBank = 0.7f;
    // The take-off was eastward, so x turns negative as the nose passes north or south. The check
    // of z that follows proves that it was south, a turn to the right.
    Fly(steer, [&] { return plane.Object().Forward().x < 0.0f; }, "it to head south");
    EXPECT_LT(plane.Object().Forward().z, -0.9f);
    EXPECT_NEAR(plane.Aero()->LastAirflow().rollAngle, 45.0f, 15.0f);
    Fly(steer, [&] { return plane.Object().Forward().x < -0.9f; }, "it to come round");
    EXPECT_GT(height(), 25.0f);
    EXPECT_TRUE(plane.IsDrivenByLocalPlayer());

    // Taken while the plane still flies and has its pilot. It has no resting place to compare, so
    // only distance and smoothness count.
    const MotionWatch::Report seen = MotionWatch::FinishIn(bob);
    EXPECT_GT(seen.Travelled, 300.0f);
    EXPECT_LT(seen.Jolt, 0.5f);
    game.TakePicture("flying-aeroplane");

    game.Tap(Key::F);
    const Players::LocalPlayer& me = Pools::Players().LocalPlayer();
    game.WaitFor([&] { return !me.InVehicle() && me.Controller()->IsAbilityTypeActive<Fall>(); }, "the pilot to fall");
    // A fall of 1.5 s covers some 11 m at ordinary gravity, and he left from above 25 m.
    game.Play(1.5f);
    EXPECT_TRUE(me.Controller()->IsAbilityTypeActive<Fall>()) << "he is still in the air";
    game.TakePicture("falling-from-aeroplane");
}

TEST_F(FlyingScene, WhoeverGetsOutOfAFlyingHelicopterFallsFlailingAndLandsOnHisFeet)
{
    GameClient& game = Join("Alice");
    const Vec3 pad = Layout::SquareCenter + Axis::Back * 30.0f;
    game.Say(fmt::format("/pos {} {} {}", pad.x, pad.z, pad.y + 1.0f));
    const Players::LocalPlayer& me = Pools::Players().LocalPlayer();
    game.WaitFor([&] { return glm::distance(me.Object().Position(), pad) < 0.5f; }, "the teleport");
    game.Play(0.2f);
    const auto& helicopter = Board<Helicopter>("helicopter");
    HeldKey lift(Key::W);
    // W is simply held, as only the height matters here.
    Fly([&] { lift.Set(true); }, [&] { return helicopter.Object().Position().y > pad.y + 25.0f; }, "it to climb");
    lift.Set(false);

    game.Tap(Key::F);
    const Character& alice = *me.Controller();
    const auto isFalling = [&] { return !me.InVehicle() && alice.IsAbilityTypeActive<Fall>(); };
    game.WaitFor(isFalling, "the fall");
    // Seen from behind, as the camera follows him: how high his left hand is above his shoulder.
    const auto handAboveShoulder = [&] {
        return alice.BoneTransform(Bone::LeftHand)->Position().y -
               alice.BoneTransform(Bone::LeftUpperArm)->Position().y;
    };
    // The first sample replaces both. Without any sample the difference is minus infinity, so the
    // checks below fail instead of passing on nothing.
    float lowest = Math::Infinity;
    float highest = -Math::Infinity;
    // The condition doubles as the sampler, as it runs in every frame of the fall. It ends 12 m
    // above the pad, well before the landing can change his pose.
    game.WaitFor(
        [&] {
            EXPECT_TRUE(isFalling()) << "he is still in the air";
            // Once the clip of getting out has faded, the fall alone poses him.
            const StateRef& fall = alice.MainLayer().Current();
            if (fall && fall->IsActive() && fall->Weight() == 1.0f) {
                lowest = std::min(lowest, handAboveShoulder());
                highest = std::max(highest, handAboveShoulder());
            }
            return me.Object().Position().y < pad.y + 12.0f;
        },
        "half the way down");
    game.TakePicture("falling-from-helicopter");
    EXPECT_GT(highest - lowest, 0.2f) << "his arms thrash";
    EXPECT_GT(highest, 0.2f) << "his hand goes up over his head";

    // Moving takes over from Fall only when he is back on his feet, so the height is checked after
    // that.
    game.WaitFor([&] { return alice.IsAbilityTypeActive<Moving>(); }, "him to land and get up");
    EXPECT_NEAR(me.Object().Position().y, pad.y, 0.1f);
}

/// The town as a newcomer finds it, with the aeroplane parked at the runway.
using ParkedAeroplaneScene = SceneFixture;

TEST_F(ParkedAeroplaneScene, WhoeverGoesToTheRunwayBoardsTheParkedAeroplaneAtTheControlsAndRollsAway)
{
    GameClient& game = Join("Alice");
    game.Say("/goto runway");
    game.WaitForPage("interface('Hud').hasNearestVehicle");
    game.Play(0.5f);
    game.TakePicture("parked-aeroplane-arrival");
    game.Tap(Key::F);
    const Players::LocalPlayer& me = Pools::Players().LocalPlayer();
    // The client knows her as the driver first; the page is then awaited separately, since it
    // learns of it from the client.
    game.WaitFor([&] { return me.IsDriver(); }, "Alice at the controls");
    game.WaitForPage("interface('Hud').isDriving");

    const auto& plane = dynamic_cast<const Airplane&>(*me.Vehicle());
    // A copy, so it stays put while the plane rolls away from it.
    const Vec3 start = plane.Object().Position();
    game.Press(Key::W);
    game.WaitFor([&] { return glm::distance(plane.Object().Position(), start) > 5.0f; }, "it to roll");
    game.TakePicture("parked-aeroplane-rolling");
    game.Release(Key::W);
}

} // namespace
} // namespace Quarro::Testing
