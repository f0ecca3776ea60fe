/*
 * Lets players in and out, and passes their messages to the handlers that features have
 * registered. `Receive` parses a message, finds the sender's id by address and, if asked, journals
 * it; `Dispatch` then admits a stranger, removes a leaver or runs the handlers. `m_Players` holds
 * everyone and `m_IdsByAddress` those with a client, so `Admit` and `Remove` must keep the two in
 * step. Ids are reused, and `Remove` therefore clears a leaver's id from all `Viewers`.
 */
#include "sandbox/server/Realm.h"

#include "engine/base/Log.h"
#include "sandbox/server/Admission.h"

namespace Quarro::Sandbox::Server {
namespace {

bool IsFarewell(const Heard& heard)
{
    const auto id = static_cast<Packet>(heard.Id);
    return heard.Type == Heard::Kind::Packet && (id == Packet::Disconnected || id == Packet::ConnectionLost);
}

Post ChatLine(std::string_view text, std::uint32_t colour)
{
    return {Rpc::ClientMessage, Payload().U32(colour).LongText(text)};
}

} // namespace

Realm::Realm(ServerOptions options, Transport::Server& network) : m_Options(std::move(options)), m_Network(network) {}

bool Realm::IsDue(float periodSeconds) const
{
    // A quarter of a second is 8.33 ticks, rounded to 8, so it comes round every 0.24 s. The lower
    // limit of 1 keeps a very short period from dividing by zero.
    return m_Ticks % static_cast<std::uint64_t>(std::max(1, Math::RoundToInt(periodSeconds / TickSeconds))) == 0;
}

void Realm::On(Rpc id, Handler handler)
{
    // Equal keys keep the order in which they were added, so handlers that share an id run in that
    // order.
    m_Handlers.emplace(HandlerKey(Server::Heard::Kind::Rpc, static_cast<int>(id)), std::move(handler));
}

void Realm::On(CustomRpc id, Handler handler)
{
    m_Handlers.emplace(HandlerKey(Server::Heard::Kind::CustomRpc, static_cast<int>(id)), std::move(handler));
}

void Realm::On(Packet id, Handler handler)
{
    m_Handlers.emplace(HandlerKey(Server::Heard::Kind::Packet, static_cast<int>(id)), std::move(handler));
}

void Realm::AddCommand(Command command)
{
    // Taken first, because the command may have been moved from by the time the error needs its
    // name.
    const std::string name = command.Name();
    if (!m_Commands.emplace(name, std::move(command)).second)
        throw std::logic_error("Two features offer the command " + name);
}

Player* Realm::FindPlayer(PlayerId id)
{
    const auto found = m_Players.find(id);
    return found == m_Players.end() ? nullptr : &found->second;
}

Player* Realm::FindPlayer(std::string_view name)
{
    for (Player& player : Players()) {
        if (Text::EqualIgnoringCase(player.Name, name))
            return &player;
    }
    return nullptr;
}

std::uint32_t Realm::PingOf(const Player& player) const
{
    return player.IsBot() ? 0 : static_cast<std::uint32_t>(m_Network.RoundTripTime(*player.Address).count());
}

Player& Realm::AddBot(std::string name, std::int32_t skin)
{
    return Admit({.Name = std::move(name), .Skin = skin});
}

void Realm::Spawned(Player& player)
{
    player.State = PlayerState::OnFoot;
    player.Vehicle = NoId;
    player.Health = 100.0f;
    for (const auto& feature : m_Features)
        feature->OnSpawn(player);
}

void Realm::Kick(const Player& player)
{
    if (!player.IsBot())
        m_Network.Disconnect(*player.Address);
}

void Realm::Send(const Player& to, const Post& post)
{
    if (!to.IsBot())
        m_Network.Send(*to.Address, post.Bits, post.How);
}

void Realm::SendToViewers(const Player& subject, const Post& post)
{
    // `at` throws for an id that is not playing, so `Viewers` may hold only present players.
    for (const PlayerId viewer : subject.Viewers)
        Send(m_Players.at(viewer), post);
}

void Realm::SendToAll(const Post& post, PlayerId except)
{
    for (const auto& [address, id] : m_IdsByAddress) {
        if (id != except)
            m_Network.Send(address, post.Bits, post.How);
    }
}

void Realm::Tell(const Player& to, std::string_view text, std::uint32_t colour)
{
    Send(to, ChatLine(text, colour));
}

void Realm::TellAll(std::string_view text, std::uint32_t colour, PlayerId except)
{
    SendToAll(ChatLine(text, colour), except);
}

void Realm::Open()
{
    for (const auto& feature : m_Features)
        feature->OnOpen();
}

void Realm::Receive(const Transport::Message& message, double seconds)
{
    try {
        Server::Heard heard = Server::Heard::Parse(message.Data);
        heard.Seconds = seconds;
        if (const auto known = m_IdsByAddress.find(message.From); known != m_IdsByAddress.end())
            heard.From = known->second;
        // Recorded before it is dispatched, so the journal also has messages from strangers and
        // those whose handler throws. One whose header cannot be read never gets this far.
        if (m_Options.KeepsJournal)
            m_Journal.Add(heard);
        Dispatch(heard, message.From);
    } catch (const MalformedPayload& fault) {
        Log::Warning("Dropped a message from {}: {}", message.From.ToString(), fault.what());
    }
}

void Realm::Tick()
{
    ++m_Ticks;
    for (const auto& feature : m_Features)
        feature->OnTick();
}

void Realm::Dispatch(const Server::Heard& heard, Transport::Address from)
{
    // A sender without an id still has `NoId`, which finds nobody, and only a join request is
    // heard from it.
    Player* player = FindPlayer(heard.From);
    if (!player) {
        if (heard.Type == Server::Heard::Kind::Rpc && heard.Id == static_cast<int>(Rpc::ClientJoin))
            OnJoinRequest(from, heard.Read());
        return;
    }
    // Checked ahead of the handlers, which must not get a player that has just been erased.
    if (IsFarewell(heard)) {
        Remove(*player);
        return;
    }

    const auto [first, last] = m_Handlers.equal_range({heard.Type, heard.Id});
    for (auto entry = first; entry != last; ++entry) {
        PayloadReader reader = heard.Read();
        entry->second(*player, reader);
    }
}

void Realm::OnJoinRequest(Transport::Address from, PayloadReader reader)
{
    const JoinRequest request = JoinRequest::Read(reader);
    // Case is ignored, so "mira_holt" is refused while a Mira_Holt is playing.
    if (IsFitNickname(request.Nickname) && !FindPlayer(request.Nickname)) {
        Admit({.Name = request.Nickname, .Address = from});
        return;
    }
    const Post rejection = NicknameRejection();
    m_Network.Send(from, rejection.Bits, rejection.How);
    m_Network.Disconnect(from);
}

Player& Realm::Admit(Player newcomer)
{
    // The lowest free id: with 0, 1 and 3 taken, it is 2.
    PlayerId id = 0;
    while (m_Players.contains(id))
        ++id;
    newcomer.Id = id;
    newcomer.Colour = NameColourFor(id);

    // The newcomer is in neither map yet, so nothing below introduces it to itself.
    Send(newcomer, Welcome(newcomer));
    for (const Player& other : Players())
        Send(newcomer, Introduction(other));
    SendToAll(Introduction(newcomer));

    Player& player = m_Players.emplace(id, std::move(newcomer)).first->second;
    if (!player.IsBot())
        m_IdsByAddress.emplace(*player.Address, id);
    for (const auto& feature : m_Features)
        feature->OnJoin(player);
    return player;
}

void Realm::Remove(Player& player)
{
    // Features hear of it while the player can still be found and its `Viewers` are intact.
    for (const auto& feature : m_Features)
        feature->OnQuit(player);

    // Copied, because erasing the entry destroys the player that the reference names.
    const PlayerId id = player.Id;
    m_IdsByAddress.erase(*player.Address);
    m_Players.erase(id);
    for (Player& other : Players())
        other.Viewers.erase(id);
    // The leaver's address is already erased, so this reaches only those who stay.
    SendToAll({Rpc::ServerQuit, Payload().U16(id)});
}

} // namespace Quarro::Sandbox::Server
