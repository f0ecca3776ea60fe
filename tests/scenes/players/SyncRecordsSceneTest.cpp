/*
 * Checks the records that a client sends of its own accord: what they say and how often they come.
 * AwaitOnFoot lets real play go on until some on-foot record fits a condition, while Record
 * measures a fixed stretch of game time. Record empties the server's list first and drains the
 * connection before and after, so the counts belong to that stretch alone.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/LocalPlayer.h"
#include "engine/async/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/server/wire/Records.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox::Server;

class SyncRecordsScene : public SceneFixture {
protected:
    SyncRecordsScene() { m_ServerOptions.IsFurnished = false; }

    // Searches everything heard since the list was last cleared, not just the newest record, so
    // the condition must describe something that was not true earlier. If several fit, the last
    // one is returned.
    template <class Test>
    OnFootRecord AwaitOnFoot(std::string_view what, Test test)
    {
        std::optional<OnFootRecord> found;
        Client().WaitFor(
            [&] {
                for (const Heard& heard : Server().Heard(Packet::OnFootSync)) {
                    PayloadReader reader = heard.Read();
                    if (const OnFootRecord record = OnFootRecord::Read(reader); test(record)) {
                        // A matching record must use up its packet, or the reader and the sender
                        // disagree about the layout.
                        EXPECT_EQ(reader.BytesLeft(), 0u);
                        found = record;
                    }
                }
                return found.has_value();
            },
            what);
        return *found;
    }

    /// Plays on the game's own clock, and returns when the server has heard all that was sent meanwhile.
    void Record(float gameSeconds)
    {
        // Setting the interior makes the client report it. Once that report is heard, what was
        // sent before it has arrived too.
        const auto drain = [&] {
            const std::size_t said = Server().Heard(Rpc::OnInteriorChanged).size();
            Pools::Players().LocalPlayer().SetInterior(0);
            Await([&] { return Server().Heard(Rpc::OnInteriorChanged).size() > said; }, "the server to catch up");
        };
        drain();
        // Comes after the first drain, or packets still on their way would be counted in the new
        // stretch.
        Server().Lock()->Heard().Clear();
        // At 60 frames a second: frames of exactly one step would tie with the send interval.
        for (const double end = Time::Now() + gameSeconds; Time::Now() < end;)
            FrameLoop::Get().Tick(1.0f / 60.0f);
        drain();
    }
};

TEST_F(SyncRecordsScene, TheServerHearsWhatThePlayerDoes)
{
    GameClient& game = Join("Alice");
    Server().Send("Alice", {Rpc::SetPlayerFacingAngle, Payload().Float(90.0f)});
    // The record has one byte for armour: 300.7 is cut to 300 and wraps to 44. Health is cut as
    // well, 73.9 to 73, while the HUD keeps the fraction.
    Server().Send("Alice", {Rpc::SetPlayerArmour, Payload().Float(300.7f)});
    Server().Send("Alice", {Rpc::SetPlayerHealth, Payload().Float(73.9f)});

    const OnFootRecord standing = AwaitOnFoot("the turn", [](const OnFootRecord& record) {
        // A quarter turn gives the quaternion a z of about 0.707 in size, just over 0.7. Its sign
        // is ignored because both signs mean the same rotation.
        return record.Health == 73 && std::abs(record.Rotation.z) > 0.7f && record.Speed == Vec3();
    });
    EXPECT_THAT(standing.Position, IsNear(Vec3(100, 200, 11), 0.1f));
    EXPECT_LT(Math::Angle(standing.Rotation, Math::FromEuler(0, 0, 270)), 0.1f);
    EXPECT_EQ(standing.Armour, 300 - 256);
    EXPECT_EQ(standing.Input.Keys, 0);
    game.WaitForPage("interface('Hud').info.health === 73.9");

    game.Evaluate("quarro.emit('SendKeyEvent', 'N')");
    // The key sits above the six low bits that hold the weapon, so 2 << 6 is 128 with the fist in
    // hand.
    AwaitOnFoot("the key for no", [](const OnFootRecord& record) { return record.Weapon == 2 << 6; });

    game.Press(Key::S);
    game.Press(Key::D);
    const OnFootRecord running = AwaitOnFoot("a run", [](const OnFootRecord& record) {
        return glm::length(record.Speed) * OnFootRecord::SpeedScale > 3.0f;
    });
    EXPECT_EQ(running.Input.LeftRight, 128);
    EXPECT_EQ(running.Input.UpDown, -128);
    // The key must be sent once and not stick, so the field is back to the bare weapon.
    EXPECT_EQ(running.Weapon, 0);
}

TEST_F(SyncRecordsScene, RecordsComeAtTheirRates)
{
    GameClient& game = Join("Alice");
    // Lets the traffic of joining pass, so that Record measures a player at rest.
    game.FastForward(2.0f);

    Record(10.0f);
    // At rest that is about one record every half second, and one aim record a second.
    EXPECT_NEAR(Server().Heard(Packet::OnFootSync).size(), 19, 1);
    EXPECT_NEAR(Server().Heard(Packet::AimSync).size(), 10, 1);

    game.Press(Key::W);
    Record(3.0f);
    // Running raises the rate to between 25 and about 33 records a second.
    EXPECT_THAT(Server().Heard(Packet::OnFootSync).size(), testing::AllOf(testing::Ge(75u), testing::Le(100u)));
}

} // namespace
} // namespace Quarro::Testing
