#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"

#include <fmt/format.h>

namespace Quarro::Sandbox::Server {
namespace {

constexpr float BubbleRange = 25.0f;
constexpr std::int32_t BubbleMilliseconds = 6000;

/// What players say to each other, and word of who comes and goes.
class Chat final : public Feature {
public:
    explicit Chat(Realm& realm) : Feature(realm)
    {
        realm.On(Rpc::Chat, [this](Player& speaker, PayloadReader& reader) { Say(speaker, reader.ShortText()); });
    }

    void OnJoin(Player& player) override
    {
        m_Realm.Tell(player, fmt::format("Welcome, {}. Type {{FFFFFF}}/help{{9FD8FF}} for the commands.", player.Name));
        m_Realm.TellAll(player.Name + " has joined.", Ink::Quiet, player.Id);
    }

    void OnQuit(Player& player) override { m_Realm.TellAll(player.Name + " has left.", Ink::Quiet, player.Id); }

private:
    void Say(const Player& speaker, const std::string& text)
    {
        if (Text::Trim(text).empty())
            return;

        // A client shows the chat RPC only for other players, so the speaker gets a line made to look the same.
        m_Realm.Tell(speaker, speaker.Name + ": {FFFFFF}" + text, speaker.Colour);
        m_Realm.SendToAll({Rpc::Chat, Payload().U16(speaker.Id).LongText(text)}, speaker.Id);

        Payload bubble;
        bubble.U16(speaker.Id).U32(Ink::Plain).Float(BubbleRange).I32(BubbleMilliseconds).ShortText(text);
        m_Realm.SendToViewers(speaker, {Rpc::ChatBubble, bubble});
    }
};

} // namespace

void AddChat(Realm& realm)
{
    realm.Add<Chat>();
}

} // namespace Quarro::Sandbox::Server
