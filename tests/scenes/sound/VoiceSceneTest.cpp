/*
 * Follows audio streams from the server to the listener's ear: speech from another client, a music
 * box in the world and malformed packets sent by hand. JoinListener starts Alice with loopback
 * sound and turns the other sounds down, after which Listen gives the level of a stretch of play.
 * MoveAliceTo changes how far she is from a source. Most results are compared with one threshold
 * of silence or with a level measured earlier in the same test.
 */
#include "client/audio/voice/AudioPlayback.h"
#include "client/core/Game.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/interface/tags/ActorTags.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/SoundSystem.h"
#include "engine/ui/UiElement.h"
#include "sandbox/server/features/AudioStreams.h"
#include "tests/engine/sound/Ears.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/scenes/support/SoundServer.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox::Server;

// The yardstick for the levels below: a voice must pass ten times this, 0.005, and the music
// twenty times, 0.01.
constexpr float Silence = 0.0005f;

class VoiceScene : public SceneFixture {
protected:
    /// With the game's other sounds turned down, all that she hears is streams.
    GameClient& JoinListener()
    {
        m_Launch.Sound = SoundOutput::Loopback;
        GameClient& game = Join("Alice");
        SoundSystem::Get().SetVolume(0.0f);
        return game;
    }

    float Listen(float seconds)
    {
        // New ears for each call, so that no earlier sound counts in the level.
        Ears ears;
        Client().Play(seconds);
        return ears.Level();
    }

    void MoveAliceTo(const Vec3& serverPosition)
    {
        Server().Send("Alice", {Rpc::SetPlayerPos, Payload().Vector(serverPosition)});
        Client().WaitFor([&] {
            const Vec3 position = Pools::Players().LocalPlayer().Object().Position();
            // The server's x and y are the client's x and z. Height is left out, so the player may
            // still be settling onto the ground.
            return glm::distance(Vec2(position.x, position.z), Vec2(serverPosition)) < 0.1f;
        });
    }
};

TEST_F(VoiceScene, SpeechIsHeardWhileTheKeyIsHeldAndFadesWithDistance)
{
    const SoundServer devices;
    m_ServerOptions.IsFurnished = false;
    // The faults are set up empty before anyone joins; the loss comes later, through the line.
    m_LineFaults = LineFaults{};
    GameClient& alice = JoinListener();
    // Alice runs with loopback by now, so this is for Bob, who joins next and gets the devices of
    // the sound server through his environment.
    m_Launch.Sound = SoundOutput::Speakers;
    OtherClient& bob = JoinOther("Bob", devices.Environment());
    const auto speech = devices.Speak("we are all on our way along the river now and");

    MoveAliceTo({100, 196, 11});
    EXPECT_LT(Listen(1.0f), Silence);
    // He has a voice at his microphone already, but without the key none of it may even reach the
    // server.
    EXPECT_THAT(Server().Heard(CustomRpc::AudioData), testing::IsEmpty());

    Line().SetFaults({.Loss = 0.1});
    bob.Run([](GameClient& game) { game.Press(Key::V); });
    alice.WaitFor([&] { return Listen(0.2f) > 10.0f * Silence; }, "Bob's voice");
    const UiElement& icon = Pools::Players().PlayersInStream.at(0)->Tags()->Element().Descendant("Voice");
    alice.WaitFor([&] { return icon.IsShown(); }, "the icon over Bob");
    alice.TakePicture("voice-speaking");

    // Four seconds even out the gaps between words, so the two distances can be compared. With a
    // near level of 0.02, the far one must lie between 0.0016 and 0.0072.
    const float near = Listen(4.0f);
    MoveAliceTo({102, 175, 11});
    EXPECT_THAT(Listen(4.0f) / near, testing::AllOf(testing::Gt(0.08f), testing::Lt(0.36f)));

    bob.Run([](GameClient& game) { game.Release(Key::V); });
    // The stretch is longer here and the limit a tenth of silence, so a mere pause in speech is
    // less likely to pass for the end.
    alice.WaitFor([&] { return Listen(1.5f) < Silence / 10.0f && !icon.IsShown(); }, "Bob to fall silent");
}

TEST_F(VoiceScene, TheMusicBoxPlaysFromItsPlaceAndObeysTheServersVolumes)
{
    GameClient& game = JoinListener();
    MoveAliceTo({112, 217, 11});
    game.WaitFor([&] { return Listen(0.5f) > 20.0f * Silence; }, "the tune");

    game.Say("/music 0");
    game.WaitFor([&] { return Listen(0.5f) < Silence; }, "the stream to be turned down");
    game.Say("/music 100");
    game.WaitFor([&] { return Listen(0.5f) > 20.0f * Silence; }, "the stream to be turned up");
    game.Say("/voices 0");
    game.WaitFor([&] { return Listen(0.5f) < Silence; }, "all streams to be turned down");

    MoveAliceTo({100, 180, 11});
    // The volume is still at zero, so the closing can't be heard and the playback itself is asked.
    // The new place is some 39 units from the last one.
    game.WaitFor([] { return !AudioPlayback::Get().IsEnabled(); }, "the stream to be closed");
}

TEST_F(VoiceScene, AHostileServerCostsOnlyItsOwnStreams)
{
    m_ServerOptions.IsFurnished = false;
    AllowError("is open already");
    AllowError("too many audio streams");
    GameClient& game = JoinListener();
    const auto send = [&](const Post& post) { Server().Send("Alice", post); };

    send(AudioStreams::OpenAt(1, Vec3(NAN)));
    // Handle 1 is taken by the stream above, even though its position is no number, and this gives
    // the one message about a stream that is open already.
    send(AudioStreams::OpenAt(1, {}));
    // Three bytes follow each length, so only the 3 tells the truth, and the others are negative
    // or reach beyond the packet.
    for (const int length : {-1, 3, 1000, INT_MAX})
        send({CustomRpc::AudioData, Payload().I32(1).I32(length).U8(0xFF).U8(0xFF).U8(0xFF)});
    // With stream 1 open, these are as many again as the limit allows, so just the last is
    // refused. Were the limit 4, handles 2 to 5 would be sent and 5 turned away.
    for (int handle = 2; handle <= static_cast<int>(AudioPlayback::MaxStreams) + 1; ++handle) {
        send(AudioStreams::OpenOnPlayer(handle, 77));
        send({CustomRpc::AudioData, Payload().I32(handle).I32(1).U8(0x18)});
    }
    game.WaitFor([&] { return m_Log.Count("too many audio streams") == 1; }, "the last stream to be refused");
    EXPECT_EQ(m_Log.Count("is open already"), 1);
    EXPECT_LT(Listen(0.3f), Silence);

    Game::Reset();
    EXPECT_FALSE(AudioPlayback::Get().GetStream(1));
}

} // namespace
} // namespace Quarro::Testing
