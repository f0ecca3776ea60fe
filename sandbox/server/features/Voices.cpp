/*
 * Relays voice packets from a speaker to viewers within earshot, opening a stream at each listener
 * before the first packet. It remembers who has whose stream open, so that a stream is opened once
 * and can be closed when the speaker quits.
 */
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/AudioStreams.h"
#include "sandbox/server/features/Features.h"

#include <set>

namespace Quarro::Sandbox::Server {
namespace {

constexpr float Earshot = 60.0f;
constexpr std::size_t LongestPacket = 512;

/// Passes what a player says on to those nearby. A speaker's stream has the speaker's id for its handle.
class Voices final : public Feature {
public:
    explicit Voices(Realm& realm) : Feature(realm)
    {
        realm.On(CustomRpc::AudioData, std::bind_front(&Voices::Relay, this));
        realm.AddCommand(
            {"/voices PERCENT", "set how loud voices and music are", std::bind_front(&Voices::SetVolume, this)});
    }

    void OnQuit(Player& player) override
    {
        // These ids can be looked up without a null check because the loop below takes a leaving
        // player out of all the sets of listeners.
        for (const PlayerId id : m_Listeners[player.Id])
            m_Realm.Send(*m_Realm.FindPlayer(id), AudioStreams::Close(player.Id));
        m_Listeners.erase(player.Id);
        for (auto& [speaker, listeners] : m_Listeners)
            listeners.erase(player.Id);
    }

private:
    void Relay(const Player& speaker, PayloadReader& reader)
    {
        // An oversized packet is dropped whole and not cut.
        if (reader.BytesLeft() > LongestPacket)
            return;

        const Post speech = AudioStreams::Data(speaker.Id, reader.Raw(reader.BytesLeft()));
        for (const PlayerId id : speaker.Viewers) {
            const Player* listener = m_Realm.FindPlayer(id);
            if (!listener || glm::distance(listener->Position, speaker.Position) > Earshot)
                continue;
            // Insert reports true the first time alone, so the open message precedes the first
            // speech. Walking out of earshot stops the speech but leaves the stream open, and
            // coming back needs no second opening.
            if (m_Listeners[speaker.Id].insert(id).second)
                m_Realm.Send(*listener, AudioStreams::OpenOnPlayer(speaker.Id, speaker.Id));
            m_Realm.Send(*listener, speech);
        }
    }

    void SetVolume(const Player& player, Arguments& arguments)
    {
        m_Realm.Send(player, {CustomRpc::SetVoiceChatVolume, Payload().I32(arguments.Number(0, 100))});
    }

    /// For each speaker, those who have its stream open.
    std::map<PlayerId, std::set<PlayerId>> m_Listeners;
};

} // namespace

void AddVoices(Realm& realm)
{
    realm.Add<Voices>();
}

} // namespace Quarro::Sandbox::Server
