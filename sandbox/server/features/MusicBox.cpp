/*
 * Streams one looping tune to the players near a spot on the square. The tune is encoded once into
 * packets of a tenth of a second, and a clock driven by ticks sends each listener the next one.
 * All listeners share one position in the tune, so a newcomer joins it where it is. The set of
 * listeners decides when a stream is opened or closed and who may set a volume.
 */
#include "sandbox/content/sounds/Sounds.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/AudioStreams.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/Axes.h"

#include <opus/opus.h>

#include <set>

namespace Quarro::Sandbox::Server {
namespace {

/// Beyond every player's id.
constexpr std::int32_t StreamHandle = 100'000;
/// Beside the dancer on the square.
constexpr Vec3 FromSquareCenter{12.0f, 19.0f, 1.0f};
constexpr float Earshot = 18.0f;

constexpr int SampleRate = 48000;
// 4800 samples, which is 100 ms at this rate and a frame length that Opus accepts. It has to agree
// with PacketSeconds, or packets would be sent faster or slower than they play.
constexpr std::size_t PacketSamples = SampleRate / 10;
constexpr float PacketSeconds = 0.1f;
/// What a newcomer gets at once, so that an uneven line does not break the tune up.
constexpr std::size_t PacketsInHand = 2;

/// The samples are taken as they are, so the tune plays a little brisker than it was made.
std::vector<Transport::Bytes> Encode(const std::vector<float>& samples)
{
    const std::unique_ptr<OpusEncoder, decltype(&opus_encoder_destroy)> encoder(
        opus_encoder_create(SampleRate, 1, OPUS_APPLICATION_AUDIO, nullptr), &opus_encoder_destroy);

    std::vector<Transport::Bytes> packets;
    // Only whole packets are encoded, so a last piece of fewer than 4800 samples is left out.
    // Without an encoder the result is empty.
    for (std::size_t at = 0; encoder && at + PacketSamples <= samples.size(); at += PacketSamples) {
        Transport::Bytes packet(500);
        const int length =
            opus_encode_float(encoder.get(), &samples[at], PacketSamples, packet.data(), std::ssize(packet));
        // Opus returns the length in bytes, or a negative number on failure, which leaves an empty
        // packet in that place.
        packet.resize(std::max(length, 0));
        packets.push_back(std::move(packet));
    }
    return packets;
}

/// A tune that is streamed to whoever comes near.
class MusicBox final : public Feature {
public:
    explicit MusicBox(Realm& realm) : Feature(realm)
    {
        realm.AddCommand(
            {"/music PERCENT", "turn the music box by the dancer down", std::bind_front(&MusicBox::SetVolume, this)});
    }

    void OnQuit(Player& player) override { m_Listeners.erase(player.Id); }

    void OnTick() override
    {
        m_Seconds += Realm::TickSeconds;
        if (m_Seconds < PacketSeconds || !m_Realm.Options().IsFurnished)
            return;

        // Subtracting keeps what is left over, where a reset to zero would let the tune fall
        // behind: 0.11 s leaves 0.01 s for the next packet.
        m_Seconds -= PacketSeconds;
        for (const Player& player : m_Realm.Players()) {
            if (!player.IsBot())
                PlayTo(player);
        }
        ++m_Played;
    }

private:
    void PlayTo(const Player& player)
    {
        const Vec3 place = FromLayout(Layout::SquareCenter) + FromSquareCenter;
        if (glm::distance(player.Position, place) > Earshot) {
            // Only someone who was listening is sent the close, and only once.
            if (m_Listeners.erase(player.Id) > 0)
                m_Realm.Send(player, AudioStreams::Close(StreamHandle));
            return;
        }

        // If m_Played is 50, a newcomer gets packets 50 and 51 here and 52 below. The next round
        // sends 53, so the stream goes on without a gap or a repeat.
        if (m_Listeners.insert(player.Id).second) {
            m_Realm.Send(player, AudioStreams::OpenAt(StreamHandle, place));
            for (std::size_t ahead = 0; ahead < PacketsInHand; ++ahead)
                SendPacket(player, m_Played + ahead);
        }
        SendPacket(player, m_Played + PacketsInHand);
    }

    void SendPacket(const Player& player, std::size_t number)
    {
        // Encoding waits until the first listener needs a packet. The second check also keeps the
        // remainder below from dividing by zero.
        if (m_Tune.empty())
            m_Tune = Encode(MusicBoxTune().Samples());
        if (!m_Tune.empty())
            m_Realm.Send(player, AudioStreams::Data(StreamHandle, m_Tune[number % m_Tune.size()]));
    }

    void SetVolume(const Player& player, Arguments& arguments)
    {
        // A percentage becomes a factor: 50 is sent as 0.5. It goes to this player alone.
        const float volume = arguments.Number(0.0f, 100.0f) / 100.0f;
        if (!m_Listeners.contains(player.Id))
            throw CommandRefused("You are too far from the music box.");
        m_Realm.Send(player, {CustomRpc::AudioStreamSetVolume, Payload().I32(StreamHandle).Float(volume)});
    }

    std::vector<Transport::Bytes> m_Tune;
    std::size_t m_Played = 0;
    float m_Seconds = 0.0f;
    std::set<PlayerId> m_Listeners;
};

} // namespace

void AddMusicBox(Realm& realm)
{
    realm.Add<MusicBox>();
}

} // namespace Quarro::Sandbox::Server
