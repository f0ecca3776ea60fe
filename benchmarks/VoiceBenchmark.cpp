/*
 * Measures voice chat in two ways. MouthToEar plays a beep into one player's microphone and times
 * how long another player's game takes to mix it, at first, after long talking, and after a stall.
 * ThirtyTwoTalking hands ready-made Opus packets straight to the network handler and compares the
 * cost of that and of the playback's updates with decoding the same packets alone. SpeechPackets
 * makes the input for the second, and TypicalDelay condenses repeated beeps for the first.
 */
#include "benchmarks/support/Figure.h"
#include "client/audio/voice/AudioPlayback.h"
#include "client/audio/voice/VoiceChat.h"
#include "client/network/PacketData.h"
#include "client/network/raknet/RakNetClient.h"
#include "engine/base/Files.h"
#include "engine/scene/FrameLoop.h"
#include "engine/sound/SoundSystem.h"
#include "sandbox/content/kit/Sound.h"
#include "tests/engine/sound/Ears.h"
#include "tests/scenes/support/SceneFixture.h"
#include "tests/scenes/support/SoundServer.h"

#include <cstdlib>
#include <fstream>

namespace Quarro::Testing {
namespace {

using namespace std::chrono_literals;
using Sandbox::Sound;

/// Ten seconds of a wavering vowel, as the game would send them.
std::vector<std::vector<std::uint8_t>> SpeechPackets()
{
    int error = 0;
    const Opus::Encoder encoder = Opus::EncoderCreate(VoiceChat::Frequency, 1, Opus::ApplicationVoIP, error);
    Opus::EncoderCtl(*encoder, Opus::Ctl::SetBitrateRequest, 20000);

    // Each packet starts with 512 bytes for the encoder to write into and is then cut to the
    // length that the encoder returns.
    std::vector<std::vector<std::uint8_t>> packets(100, std::vector<std::uint8_t>(512));
    std::vector<std::int16_t> frame(VoiceChat::FrameSize);
    float phase = 0.0f;
    for (std::vector<std::uint8_t>& packet : packets) {
        for (std::int16_t& sample : frame) {
            // The phase counts cycles, not radians. The pitch wavers between 110 and 170 Hz, once
            // in about 251 cycles, or nearly two seconds.
            phase += (140.0f + 30.0f * std::sin(phase / 40.0f)) / VoiceChat::Frequency;
            // The distance to the nearest whole cycle makes a sawtooth between -0.5 and 0.5: a
            // phase of 2.75 gives -0.25 and a sample of -4000.
            sample = static_cast<std::int16_t>(16000.0f * (phase - std::round(phase)));
        }
        packet.resize(Opus::Encode(*encoder, frame, packet));
    }
    return packets;
}

class VoiceBenchmark : public SceneFixture {
protected:
    VoiceBenchmark()
    {
        m_ServerOptions.IsFurnished = false;
        m_Launch.Sound = SoundOutput::Loopback;
    }

    /// From starting to play a beep into Bob's microphone until Alice's game mixes it. The player's own start-up and
    /// both sound servers' buffers count against us; Alice's speakers do not.
    double MillisecondsToHear(const SoundServer& devices)
    {
        // Gives the previous beep, 0.3 s long, time to die away, so that it is not taken for the
        // new one.
        Client().Play(1.5f);
        Ears ears;
        const auto start = std::chrono::steady_clock::now();
        const auto beep = devices.Play(m_Folder / "beep.wav");
        Client().WaitFor([&] { return std::ranges::any_of(ears.Mono(), [](float sample) { return sample > 0.02f; }); });
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    double TypicalDelay(const SoundServer& devices)
    {
        std::array<double, 5> delays{};
        std::ranges::generate(delays, [&] { return MillisecondsToHear(devices); });
        std::ranges::sort(delays);
        // The third of five sorted delays is the median, so a single slow run has no effect: 200,
        // 210, 220, 230 and 900 give 220.
        return delays[2];
    }
};

TEST_F(VoiceBenchmark, MouthToEar)
{
    const SoundServer devices;
    const auto beep = Sound::Tone(0.3f, 300.0f).Normalize().Encode(Sandbox::SoundFormat::Wav);
    Files::Write(m_Folder / "beep.wav", std::string(beep.begin(), beep.end()));

    m_LineFaults = LineFaults{};
    GameClient& alice = Join("Alice");
    SoundSystem::Get().SetVolume(0.0f);
    m_Launch.Sound = SoundOutput::Speakers;
    OtherClient& bob = JoinOther("Bob", devices.Environment());
    const auto talk = [&] { bob.Run([](GameClient& game) { game.Press(Key::V); }); };

    // The key stays down through the next two figures and is released only after the stall.
    talk();
    ReportFigure("voice, mouth to ear", TypicalDelay(devices), AtMost(350), "ms");

    // VOICE_MINUTES=10 makes it the long run.
    const char* minutes = std::getenv("VOICE_MINUTES");
    // Without the variable one minute is played, while "10" gives 600 seconds. Text that is not a
    // number counts as 0.
    const int talked = minutes ? std::atoi(minutes) : 1;
    alice.Play(60.0f * static_cast<float>(talked));
    ReportFigure(fmt::format("voice, mouth to ear after {} min of talking", talked), TypicalDelay(devices), AtMost(350),
                 "ms");

    // For three seconds the line delays by a second. Any backlog this leaves with the listener
    // would add to the later delay, which must meet the same limit as before.
    Line().SetFaults({.Delay = 1000ms});
    alice.Play(3.0f);
    Line().SetFaults({});
    bob.Run([](GameClient& game) { game.Release(Key::V); });
    alice.Play(3.0f);
    talk();
    ReportFigure("voice, mouth to ear after a stall and a pause", TypicalDelay(devices), AtMost(350), "ms");
}

TEST_F(VoiceBenchmark, ThirtyTwoTalking)
{
    constexpr int Speakers = 32;
    Join();
    const auto packets = SpeechPackets();
    // One decoder for each speaker, since an Opus decoder carries state from packet to packet.
    std::vector<Opus::Decoder> decoders;
    for (int speaker = 0, error = 0; speaker < Speakers; ++speaker) {
        decoders.push_back(Opus::DecoderCreate(VoiceChat::Frequency, 1, error));
        AudioPlayback::Get().AddStream(speaker, std::make_unique<VoiceStream>(VoiceChat::Frequency, 1.0f, true));
        AudioPlayback::Get().GetStream(speaker)->SetAttachPlayerIndex(0);
    }

    std::vector<std::int16_t> samples(VoiceChat::FrameSize);
    double bare = 0.0;
    double ours = 0.0;
    for (const std::vector<std::uint8_t>& packet : packets) {
        // The baseline decodes the packet once for every speaker, as many times as the loop below
        // delivers it, so the ratio compares equal amounts of speech.
        bare += MeasureSeconds([&] {
            for (const Opus::Decoder& decoder : decoders)
                Opus::Decode(*decoder, packet, samples, false);
        });
        for (int speaker = 0; speaker < Speakers; ++speaker) {
            Network::PacketData message = Network::PacketData::Create();
            // Speaker, size as 32 bits, then the bytes: the handler reads this layout, so the
            // order and widths must match it. Building the message is not timed.
            message.Write(speaker);
            message.Write(static_cast<std::int32_t>(packet.size()));
            message.WriteBytes(packet);
            ours += MeasureSeconds(
                [&] { Network::RakNetClient::OnCustomRPC(Network::RPC_CustomType::AudioData)(message); });
        }
        // The frames that such a packet lasts. Mixing is the device thread's work, and is left out.
        for (int frame = 0; frame < 3; ++frame)
            ours += MeasureSeconds([] { static_cast<Component&>(AudioPlayback::Get()).OnLateUpdate(); });
        // Moves the game on by 0.1 s, a hundredth of the ten seconds that the packets hold,
        // outside the measured time.
        FrameLoop::Get().Tick(0.1f);
    }
    ReportFigure("32 people talking / bare opus_decode", ours / bare, AtMost(1.5), "x");
}

} // namespace
} // namespace Quarro::Testing
