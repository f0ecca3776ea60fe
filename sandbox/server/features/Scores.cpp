/*
 * Answers a client's request for scores and pings with a single message, sent to the asker alone,
 * that holds one row for each player in the realm, bots included.
 */
#include "sandbox/server/Realm.h"
#include "sandbox/server/features/Features.h"

namespace Quarro::Sandbox::Server {
namespace {

/// Answers the player list's question for everyone's score and ping.
class Scores final : public Feature {
public:
    explicit Scores(Realm& realm) : Feature(realm)
    {
        realm.On(Rpc::UpdateScoresAndPings, [this](Player& player, PayloadReader&) { Report(player); });
    }

private:
    void Report(const Player& asker)
    {
        Payload rows;
        // The rows follow each other with no count in front.
        for (const Player& player : m_Realm.Players())
            rows.U16(player.Id).I32(player.Score).U32(m_Realm.PingOf(player));
        m_Realm.Send(asker, {Rpc::UpdateScoresAndPings, rows});
    }
};

} // namespace

void AddScores(Realm& realm)
{
    realm.Add<Scores>();
}

} // namespace Quarro::Sandbox::Server
