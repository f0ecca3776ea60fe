/*
 * Tests the sandbox's server through visitors who connect as real clients, post messages and wait
 * for the answers. Waiting for a message throws away those that arrive before it, so expectations
 * have to follow the order in which the server sends. Two tests also lock the realm, one to list
 * the commands and one to run the ticks itself.
 */
#include "sandbox/server/wire/Axes.h"
#include "tests/sandbox/server/Visitor.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Matchers.h"

namespace Quarro::Sandbox::Server {
namespace {

using Testing::IsNear;
using Testing::SpawnedVisitor;
using Testing::Visitor;

// Steps over what precedes the id in the join answer. It works once per visitor and not on a
// SpawnedVisitor, whose wait for the spawn has already passed that message by.
PlayerId OwnId(Visitor& visitor)
{
    const Heard init = visitor.Expect(Rpc::PlayerInit);
    PayloadReader reader = init.Read();
    reader.Raw(13);
    return reader.U16();
}

TEST(GameServer, GivesOutTheLowestFreeIdAndRefusesUnfitNames)
{
    GameServer server;
    Visitor alice(server, "Alice");
    EXPECT_EQ(OwnId(alice), 0);
    Visitor boris(server, "Борис");
    EXPECT_EQ(OwnId(boris), 1);

    // One name differs from a present player's only in case, one is empty, one holds a colour code
    // and one is 33 characters long. All get the same reason, 2.
    for (const char* unfit : {"alice", "", "{FF0000}Red", "a name that goes on and on and on"}) {
        Visitor refused(server, unfit);
        EXPECT_EQ(refused.Expect(Rpc::ConnectionRejected).Data, Transport::Bytes{2}) << unfit;
        refused.Expect(Packet::Disconnected);
    }

    alice.Send({Packet::Disconnected});
    // Waiting until Boris hears of the departure makes sure that id 0 and the name Alice are free
    // before the next visitor asks for them.
    EXPECT_EQ(boris.Expect(Rpc::ServerQuit).Read().U16(), 0);
    Visitor carol(server, "Alice");
    EXPECT_EQ(OwnId(carol), 0);
    EXPECT_EQ(server.PlayerCount(), 2U);
}

TEST(GameServer, CommandsExplainThemselvesAndGarbageHarmsNobody)
{
    const Testing::LogCapture log;
    GameServer server({.Bots = 4});
    SpawnedVisitor alice(server, "Alice");

    alice.Command("/time 24");
    alice.ExpectLine("Usage: /time HOUR [MINUTE]");
    alice.Command("/TIME 21 5");
    EXPECT_EQ(alice.Expect(Rpc::SetPlayerTime).Data, (Transport::Bytes{21, 5}));

    // The commands are copied, and the temporary lock ends with this statement, so the server is
    // free to answer while they are tried.
    const std::map<std::string, Command> commands = server.Lock()->Commands();
    for (const auto& [name, command] : commands) {
        for (const char* arguments : {"", " nan", " 1", " -1 99999999999 x", " 1 1 1 1"})
            alice.Command(name + arguments);
    }
    // Ids 28 to 255 are tried as RPCs and packets, and 0 to 227 as custom RPCs. Each comes empty,
    // with 80 bytes of ones, and with 640 zero bits, which is the same length.
    for (int id = 28; id < 256; ++id) {
        for (const Payload& garbage : {Payload(), Payload().Raw(Transport::Bytes(80, 0xFF)), Payload().Zeros(640)}) {
            alice.Send({static_cast<Rpc>(id), garbage});
            alice.Send({static_cast<Packet>(id), garbage});
            alice.Send({static_cast<CustomRpc>(id - 28), garbage});
        }
    }
    // An answer after all this shows that the server still runs and has not dropped Alice.
    alice.Command("/help goto");
    alice.ExpectLine("harbour");
    alice.Command("/help help");
    alice.ExpectLine("list the commands");
    EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

TEST(GameServer, ACommandGivenAloneAnswersWithItsHelpAndOnlyAFaultWithARefusal)
{
    GameServer server;
    SpawnedVisitor alice(server, "Alice");
    const struct {
        const char* Line;
        std::uint32_t Colour;
        const char* Answer;
    } cases[] = {
        {"/weapon", Ink::Notice, "/weapon NAME|NUMBER [AMMO]: {FFFFFF}take a weapon, one of fist, knuckles, "},
        {"/vehicle", Ink::Notice, "/vehicle NAME: {FFFFFF}get a "},
        {"/time", Ink::Notice, "/time HOUR [MINUTE]: {FFFFFF}set the time"},
        {"/weapon spoon", Ink::Refusal, "The weapons are: fist, knuckles, "},
        {"/vehicle spoon", Ink::Refusal, "Name one of: "},
        {"/time 24", Ink::Refusal, "Usage: /time HOUR [MINUTE]"},
        {"/flip", Ink::Refusal, "You have to be in or beside a vehicle."},
        {"/spoon", Ink::Refusal, "There is no such command."},
    };
    for (const auto& [line, colour, answer] : cases) {
        alice.Command(line);
        const auto [heardColour, heardLine] = alice.ExpectColouredLine(answer);
        EXPECT_EQ(heardColour, colour) << line;
        // ExpectColouredLine finds the text anywhere in a line, so its place at the start is
        // checked separately.
        EXPECT_TRUE(heardLine.starts_with(answer)) << line << " was answered with " << heardLine;
    }
}

TEST(GameServer, PlayersSeeAndHearOfThoseWhoAreNear)
{
    GameServer server;
    SpawnedVisitor alice(server, "Alice");
    SpawnedVisitor bob(server, "Bob");
    EXPECT_EQ(alice.Expect(Rpc::WorldPlayerAdd).Read().U16(), 1);
    EXPECT_EQ(bob.Expect(Rpc::WorldPlayerAdd).Read().U16(), 0);

    bob.StandAt({600.0f, 200.0f, 11.0f});
    EXPECT_EQ(alice.Expect(Packet::OnFootSync).Read().U16(), 1);
    EXPECT_EQ(alice.Expect(Rpc::WorldPlayerRemove).Read().U16(), 1);
    bob.StandAt({250.0f, 200.0f, 11.0f});
    EXPECT_EQ(alice.Expect(Rpc::WorldPlayerAdd).Read().U16(), 1);
}

TEST(GameServer, ArmourTakesAHitFirstAndAKnockOutScores)
{
    GameServer server;
    SpawnedVisitor alice(server, "Alice");
    SpawnedVisitor bob(server, "Bob");
    bob.Command("/armour 30");
    // Bob reports 75 damage from player 0. The armour takes 30 and the health the other 45,
    // leaving 55. The next hit exceeds what is left and must stop at 0 instead of going below.
    const Post hit(Rpc::PlayerGiveTakeDamage, Payload().Bit(true).U16(0).Float(75.0f).I32(35).I32(3));
    bob.Send(hit);
    EXPECT_EQ(bob.Expect(Rpc::SetPlayerHealth).Read().Float(), 55.0f);
    bob.Send(hit);
    bob.Send(hit);
    EXPECT_EQ(bob.Expect(Rpc::SetPlayerHealth).Read().Float(), 0.0f);

    // Bob names nobody as the cause, yet Alice's score becomes 1, so the server credits the hits
    // it has seen.
    bob.Send({Rpc::Death, Payload().U8(255).U16(NoId)});
    EXPECT_EQ(alice.Expect(Rpc::WorldPlayerDeath).Read().U16(), 1);
    bob.Spawn();
    alice.Expect(Rpc::WorldPlayerRemove);
    alice.Expect(Rpc::WorldPlayerAdd);

    alice.Send({Rpc::UpdateScoresAndPings});
    const Heard scores = alice.Expect(Rpc::UpdateScoresAndPings);
    ASSERT_EQ(scores.Data.size(), 20U);
    PayloadReader first = scores.Read();
    EXPECT_EQ(first.U16(), 0);
    EXPECT_EQ(first.I32(), 1);
}

// Each integer is packed as two values, the tag 'd' and the number, and the count before them
// covers both: {2, 9001} is announced as 4.
Post ClientCall(std::string_view name, std::initializer_list<std::int32_t> integers, std::int32_t kind = 0)
{
    Payload payload;
    payload.I32(kind).LongText(name).I32(static_cast<std::int32_t>(2 * integers.size()));
    for (const std::int32_t integer : integers)
        payload.U8('d').I32(integer);
    return {CustomRpc::ScriptingEvent, payload};
}

TEST(GameServer, ThePagesAndTheTapsCallsReachTheServersScripts)
{
    GameServer server;
    SpawnedVisitor alice(server, "Alice");
    SpawnedVisitor bob(server, "Bob");

    alice.Send(ClientCall("OnWave", {1}, 4));
    // A wave at player 0 is Alice waving at herself. ExpectLine takes the first line with "waved",
    // so an answer to this one would fail the comparison.
    alice.Send(ClientCall("OnWave", {0}));
    alice.Send(ClientCall("OnWave", {1}));
    EXPECT_EQ(bob.ExpectLine("waves"), "Alice waves at you.");
    EXPECT_EQ(alice.ExpectLine("waved"), "You waved at Bob.") << "not at herself";

    alice.Send(ClientCall("OnEntitySelected", {1, 1}));
    EXPECT_EQ(alice.ExpectLine("picked"), "You picked Bob (1).");
    alice.Send(ClientCall("OnEntitySelected", {2, 9001}));
    EXPECT_EQ(alice.ExpectLine("picked"), "You picked the vehicle 9001.");
}

TEST(GameServer, StrollersKeepToTheGroundAndFaceWhereTheyGo)
{
    GameServer server({.Bots = 12});
    const GameServer::LockedRealm realm = server.Lock();
    std::map<PlayerId, float> walked;
    for (int tick = 0; tick < 10'000; ++tick) {
        const auto players = realm->Players();
        // Tick changes the players in place, so their old positions have to be copied to measure
        // the step.
        const std::vector<Player> before(players.begin(), players.end());
        realm->Tick();
        for (const Player& was : before) {
            const Player& bot = *realm->FindPlayer(was.Id);
            if (bot.State != PlayerState::OnFoot)
                continue;
            const Vec3 step = bot.Position - was.Position;
            walked[bot.Id] += glm::length(step);
            ASSERT_LT(glm::length(step), 4.3f * Realm::TickSeconds);
            ASSERT_NEAR(bot.Position.z, 11.075f, 0.08f);
            // A step of almost no length has no usable direction, and normalizing a zero vector
            // gives no number, so short steps are left out.
            if (glm::length(step) > 0.02f)
                ASSERT_THAT(glm::normalize(step), IsNear(DirectionOf(bot.Heading), 0.4f));
        }
    }
    // Without this, a realm with nobody on foot would pass, since the loop below would have
    // nothing to check.
    ASSERT_FALSE(walked.empty());
    for (const auto& [id, metres] : walked)
        EXPECT_GT(metres, 200.0f) << id;
}

} // namespace
} // namespace Quarro::Sandbox::Server
