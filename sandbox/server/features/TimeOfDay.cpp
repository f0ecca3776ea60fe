/*
 * Keeps one hour and minute on the server, sends them to a player on joining, and lets the /time
 * command change them and broadcast the new pair to all.
 */
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"

#include <fmt/format.h>

namespace Quarro::Sandbox::Server {
namespace {

/// The hour that everyone shares. The sun stands still until someone moves it.
class TimeOfDay final : public Feature {
public:
    explicit TimeOfDay(Realm& realm) : Feature(realm)
    {
        realm.AddCommand(
            {"/time HOUR [MINUTE]", "set the time of day for everyone", std::bind_front(&TimeOfDay::Set, this)});
    }

    void OnJoin(Player& player) override { m_Realm.Send(player, Announcement()); }

private:
    void Set(const Player& player, Arguments& arguments)
    {
        // The hour waits in a local until the minute has been read, so if reading the minute
        // throws, neither field has changed. "/time 7" gives 7 and 0, announced as 07:00.
        const auto hour = arguments.Number<std::uint8_t>(0, 23);
        m_Minute = arguments.IsEmpty() ? 0 : arguments.Number<std::uint8_t>(0, 59);
        m_Hour = hour;
        m_Realm.SendToAll(Announcement());
        m_Realm.TellAll(fmt::format("{} set the time to {:02}:{:02}.", player.Name, m_Hour, m_Minute));
    }

    Post Announcement() const { return {Rpc::SetPlayerTime, Payload().U8(m_Hour).U8(m_Minute)}; }

    std::uint8_t m_Hour = 13;
    std::uint8_t m_Minute = 0;
};

} // namespace

void AddTimeOfDay(Realm& realm)
{
    realm.Add<TimeOfDay>();
}

} // namespace Quarro::Sandbox::Server
