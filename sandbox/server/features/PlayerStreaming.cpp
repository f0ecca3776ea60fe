/*
 * Decides which players each client is shown, and records it in the subject's Viewers set. At each
 * due check, and at once when a person spawns, every human viewer is compared with every other
 * player, and a message goes out only where something has changed. The set is altered along with
 * each message, so it has to stay in step with what the client was sent.
 */
#include "sandbox/server/Realm.h"
#include "sandbox/server/StreamRange.h"
#include "sandbox/server/features/Features.h"

namespace Quarro::Sandbox::Server {
namespace {

constexpr std::uint8_t NoTeam = 255;
constexpr std::uint8_t OrdinaryFighter = 4;

/// Gives each client the players that are near it, and takes them away again.
class PlayerStreaming final : public Feature {
public:
    using Feature::Feature;

    /// Others must not watch a corpse get up and slide to the square: the player is built anew there.
    void OnSpawn(Player& player) override
    {
        // The set names the receivers, so the removal is sent before it is cleared. Refresh then
        // finds the player shown to nobody and adds it anew.
        m_Realm.SendToViewers(player, Removal(player));
        player.Viewers.clear();
        // A bot that spawns waits for the next due check instead.
        if (!player.IsBot())
            Refresh();
    }

    void OnTick() override
    {
        if (m_Realm.IsDue(StreamRange::CheckSeconds))
            Refresh();
    }

private:
    void Refresh()
    {
        for (const Player& viewer : m_Realm.Players()) {
            if (viewer.IsBot())
                continue;
            // Bots are skipped as viewers but not as subjects: people see them, and they are sent
            // nobody.
            for (Player& subject : m_Realm.Players()) {
                if (subject.Id != viewer.Id)
                    Refresh(viewer, subject);
            }
        }
    }

    void Refresh(const Player& viewer, Player& subject)
    {
        const bool isShown = subject.Viewers.contains(viewer.Id);
        const bool belongs = subject.HasBody() && StreamRange::Covers(viewer, subject.Position, isShown);
        // Being alive matters only for adding. Someone who dies stays shown while they have a body
        // in range, but is not shown to new viewers.
        if (belongs && !isShown && subject.IsAlive()) {
            subject.Viewers.insert(viewer.Id);
            m_Realm.Send(viewer, Addition(subject));
        } else if (!belongs && isShown) {
            subject.Viewers.erase(viewer.Id);
            m_Realm.Send(viewer, Removal(subject));
        }
    }

    static Post Addition(const Player& player)
    {
        Payload payload;
        payload.U16(player.Id).U8(NoTeam).I32(player.Skin).Vector(player.Position).Float(player.Heading);
        return {Rpc::WorldPlayerAdd, payload.U32(player.Colour).U8(OrdinaryFighter).Bit(true)};
    }

    static Post Removal(const Player& player) { return {Rpc::WorldPlayerRemove, Payload().U16(player.Id)}; }
};

} // namespace

void AddPlayerStreaming(Realm& realm)
{
    realm.Add<PlayerStreaming>();
}

} // namespace Quarro::Sandbox::Server
