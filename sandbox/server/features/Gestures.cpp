/*
 * Turns /anim into animation posts for the player who typed it and for that player's viewers. One
 * table drives the help text, the lookup, the refusal and the choice of clip and ending. Play
 * looks the name up, packs the match into a post and hands it to Show; the server keeps no record
 * of what is playing.
 */
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/wire/AnimationRequest.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Quarro::Sandbox::Server {
namespace {

struct Gesture {
    std::string_view Name;
    std::string_view Clip;
    AnimationEnd End;
};

// Names have to be in lower case, because Play lowers what was typed before comparing: "DANCE"
// finds "dance", but an entry spelt "Dance" could not be found.
constexpr std::array<Gesture, 7> KnownGestures = {{
    {"wave", "gestures/wave", AnimationEnd::Stop},
    {"cheer", "gestures/cheer", AnimationEnd::Loop},
    {"dance", "gestures/dance", AnimationEnd::Loop},
    {"sit", "gestures/sit", AnimationEnd::Freeze},
    {"chat", "ped/idle_chat", AnimationEnd::Loop},
    {"carry", "carry/crry_prtial", AnimationEnd::Loop},
    {"beckon", "ghands/gsign3lh", AnimationEnd::Stop},
}};

std::string GestureNames()
{
    std::string names;
    for (const Gesture& gesture : KnownGestures)
        names += fmt::format("{}{}", names.empty() ? "" : ", ", gesture.Name);
    return names;
}

/// Animations that players ask for.
class Gestures final : public Feature {
public:
    explicit Gestures(Realm& realm) : Feature(realm)
    {
        realm.AddCommand(
            {"/anim [NAME]", GestureNames() + "; without a name, stop", std::bind_front(&Gestures::Play, this)});
    }

private:
    void Play(const Player& player, const Arguments& arguments)
    {
        if (arguments.IsEmpty()) {
            Show(player, {Rpc::ClearAnimations, Payload().U16(player.Id)});
            return;
        }

        const auto* gesture = std::ranges::find(KnownGestures, Text::ToLower(arguments.Rest()), &Gesture::Name);
        if (gesture == KnownGestures.end())
            throw CommandRefused("The animations are: " + GestureNames() + ".");
        Show(player, {Rpc::ApplyAnimation, AddAnimationRequest(Payload().U16(player.Id), gesture->Clip, gesture->End)});
        // Only what goes on until it is cleared gets the hint: "sit" freezes and "dance" loops, so
        // both do, while "wave" does not.
        if (gesture->End != AnimationEnd::Stop)
            m_Realm.Tell(player, "Type /anim to stop.");
    }

    // Starting and clearing share this path, so the player and the viewers get the same post.
    void Show(const Player& player, const Post& post)
    {
        m_Realm.Send(player, post);
        m_Realm.SendToViewers(player, post);
    }
};

} // namespace

void AddGestures(Realm& realm)
{
    realm.Add<Gestures>();
}

} // namespace Quarro::Sandbox::Server
