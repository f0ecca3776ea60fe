/*
 * Lands blows and a shot in running clients, and judges them by the reports the server hears and
 * the health it keeps. The first test brings Alice and Bob together through Duel and strikes him
 * once with each entry of Blows; the second joins Alice alone and makes an NPC the target. Both
 * arm Alice, bring target and attacker together, attack, and then wait for the target's own report
 * before they look at health. Waiting on conditions instead of fixed times keeps slow machines
 * from failing the tests.
 */
#include "client/core/pools/ActorPool.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/Actor.h"
#include "client/players/LocalPlayer.h"
#include "client/players/abilities/Melee.h"
#include "client/players/rig/Character.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/server/wire/Axes.h"
#include "tests/scenes/players/Duel.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox::Server;
using FightingScene = Duel;

/// Within reach of a fist or a bat.
constexpr float ArmsLength = 0.9f;

struct Blow {
    const char* Command;
    int Weapon;
    float Damage;
};

// The order matters, since the NPC test takes the bat as Blows[1]. The damages fit the waits
// below: Bob goes from 100 to 90 by both blows, the NPC from 75 to 70 by the bat.
constexpr Blow Blows[] = {{"/weapon fist", 0, 5.0f}, {"/weapon bat", 5, 5.0f}};

Players::LocalPlayer& Alice()
{
    return Pools::Players().LocalPlayer();
}

/// One attack, from the press to the stance after it.
void Swing(GameClient& game)
{
    game.Press(MouseButton::Left);
    game.Release(MouseButton::Left);
    // The button is already up, so the attack runs out by itself; returning earlier would let the
    // next step arm or move Alice in the middle of it.
    game.WaitFor([] { return !Alice().Controller()->GetAbility<Melee>()->IsAttacking(); }, "the end of the swing");
}

TEST_F(FightingScene, FistsAndABatLandOnTheOtherPlayer)
{
    Meet();
    GameClient& game = Client();
    const int aliceID = Server().FindPlayer("Alice")->Id;
    Diary seen(BobsId());
    const SceneObject& body = Alice().Object();

    for (const Blow& blow : Blows) {
        SCOPED_TRACE(blow.Command);
        Arm(blow.Command, blow.Weapon);
        PutBob(body.Position() + body.Forward() * ArmsLength);
        // Cleared after PutBob, which waits until Bob no longer reels, so that a flinch from the
        // blow before cannot count for this one.
        seen.Clear();
        // Taken before the swing: the wait below needs a report beyond this number, or the last
        // blow's report would satisfy it at once.
        const std::size_t reports = DamageReportsFrom(BobsId()).size();
        Swing(game);
        game.WaitFor([&] { return DamageReportsFrom(BobsId()).size() > reports; }, "Bob's report of the blow");
        const DamageReport report = DamageReportsFrom(BobsId()).back();
        EXPECT_TRUE(report.IsTaken);
        EXPECT_EQ(report.OtherId, aliceID);
        EXPECT_EQ(report.Damage, blow.Damage);
        EXPECT_EQ(report.Weapon, blow.Weapon);
        EXPECT_TRUE(seen.Has("reacting")) << "Alice saw no flinch";
    }
    game.WaitFor([&] { return Server().FindPlayer("Bob")->Health == 90.0f; }, "Bob's health to fall by both blows");
    EXPECT_THAT(DamageReportsFrom(aliceID), testing::IsEmpty()) << "the attacker reports nothing";
}

TEST_F(FightingScene, AnNpcOnTheSquareReportsAShotAndABlowAndTheServerLowersItsHealth)
{
    // Duel's constructor turned the furnishing off, and this test needs the NPCs, so it is turned
    // on again before Join.
    m_ServerOptions.IsFurnished = true;
    GameClient& game = Join("Alice");
    // The first of the two who chat on the square.
    constexpr int NpcId = 0;
    // Looked up afresh on each call, because the pool may still have no such actor. The server's
    // id 0 is FirstNpcID + 0 in the client's pool.
    const auto npc = [] { return Pools::Actors().Get(Entities::Actor::FirstNpcID + NpcId); };
    game.WaitFor([&] { return npc() && npc()->IsCharacterStarted(); }, "the NPC");
    const auto reports = [&] { return Server().Heard(Rpc::NpcTakeDamage); };

    Arm("/weapon pistol", 22);
    AimLow();
    const Vec3 sights = Sights(1.3f);
    Server().Send("Alice", {Rpc::NpcSetPosition, Payload().I32(NpcId).Vector(FromLayout(sights) + WaistHeight)});
    game.WaitFor([&] { return glm::distance(npc()->Object().Position(), sights) < 0.1f; }, "the NPC in the sights");
    game.Play(0.3f);
    game.TakePicture("npc-in-the-sights");
    game.Press(MouseButton::Left);
    game.Release(MouseButton::Left);
    game.WaitFor([&] { return !reports().empty(); }, "the NPC's report of the shot");
    game.WaitFor([&] { return npc()->Health() == 75.0f; }, "the server to lower the NPC's health");
    game.Release(MouseButton::Right);

    const Blow& bat = Blows[1];
    Arm(bat.Command, bat.Weapon);
    const Vec3 before = npc()->Object().Position() + Axis::Back * ArmsLength;
    // The command takes the height last and a metre above the feet, hence x, z, y + 1.
    game.Say(fmt::format("/pos {} {} {}", before.x, before.z, before.y + 1.0f));
    game.WaitFor([&] { return glm::distance(Alice().Object().Position(), before) < 0.1f; }, "Alice before the NPC");
    game.Play(0.3f);
    Swing(game);
    game.WaitFor([&] { return reports().size() == 2; }, "the NPC's report of the blow");
    game.WaitFor([&] { return npc()->Health() == 70.0f; }, "the server to lower the NPC's health again");

    // Weapon first, then damage, while the payload carries the damage before the weapon; so the
    // loop compares second before first.
    const std::pair<int, float> expected[] = {{22, 25.0f}, {bat.Weapon, bat.Damage}};
    const std::vector<Heard> heard = reports();
    for (std::size_t index = 0; index < 2; ++index) {
        PayloadReader reader = heard.at(index).Read();
        EXPECT_EQ(reader.I32(), NpcId);
        EXPECT_EQ(reader.Float(), expected[index].second);
        EXPECT_EQ(reader.I32(), expected[index].first);
    }
}

} // namespace
} // namespace Quarro::Testing
