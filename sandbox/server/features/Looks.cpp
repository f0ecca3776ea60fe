/*
 * Lets players change their skin and the colour of their name, and tells the clients. Both are
 * stored on the player before they are sent. A skin goes to the player and the viewers, while a
 * colour goes to everyone, since it also matters in chat.
 */
#include "sandbox/content/people/Townsfolk.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"

#include <fmt/format.h>

namespace Quarro::Sandbox::Server {
namespace {

/// How a player appears to everyone.
class Looks final : public Feature {
public:
    explicit Looks(Realm& realm) : Feature(realm)
    {
        realm.AddCommand({"/skin NAME|NUMBER", "become someone else", std::bind_front(&Looks::SetSkin, this)});
        realm.AddCommand({"/colour RRGGBB", "colour your name", std::bind_front(&Looks::SetColour, this)});
    }

    /// A client knows no colour for a player it has never seen, and would show that player's chat in white.
    void OnJoin(Player& player) override
    {
        m_Realm.SendToAll(ColourOf(player), player.Id);
        if (player.IsBot())
            return;
        // The post above tells the others about the newcomer; this loop tells the newcomer about
        // the others. A bot has returned by now, as it has no use for them.
        for (const Player& other : m_Realm.Players())
            m_Realm.Send(player, ColourOf(other));
    }

private:
    void SetSkin(Player& player, const Arguments& arguments)
    {
        // FindSkin throws when nothing matches, so a refused command leaves the old skin in place.
        player.Skin = FindSkin(arguments.Rest());
        const Post change(Rpc::SetPlayerSkin, Payload().I32(player.Id).I32(player.Skin));
        m_Realm.Send(player, change);
        m_Realm.SendToViewers(player, change);
    }

    static std::int32_t FindSkin(std::string_view wanted)
    {
        // The list for the refusal grows during the search, and is used only if no resident
        // matches by name or by number.
        std::string choices;
        for (const People::Resident& resident : People::Townsfolk()) {
            if (Text::EqualIgnoringCase(resident.Name, wanted) || Text::Parse<int>(wanted) == resident.Id)
                return resident.Id;
            choices += fmt::format("{}{} {}", choices.empty() ? "" : ", ", resident.Id, resident.Name);
        }
        throw CommandRefused("The skins are: " + choices + ".");
    }

    void SetColour(Player& player, Arguments& arguments)
    {
        const std::string_view digits = arguments.Word();
        std::uint32_t rgb = 0;
        // All six characters must be hexadecimal digits: "12G456" stops the parser at the G, short
        // of the end, and is refused. Six digits always fit in 32 bits.
        if (digits.size() != 6 || std::from_chars(digits.begin(), digits.end(), rgb, 16).ptr != digits.end())
            throw CommandRefused();

        // The lowest byte is opacity, here full: FF8000 becomes 0xFF8000FF.
        player.Colour = rgb << 8 | 0xFF;
        m_Realm.SendToAll(ColourOf(player));
        m_Realm.Tell(player, "Your name has this colour now.", player.Colour);
    }

    static Post ColourOf(const Player& player)
    {
        return {Rpc::SetPlayerColor, Payload().U16(player.Id).U32(player.Colour)};
    }
};

} // namespace

void AddLooks(Realm& realm)
{
    realm.Add<Looks>();
}

} // namespace Quarro::Sandbox::Server
