// The connection half of the session: attempts, joining, and what to do when either fails.
#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/helpers/Utils.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/NetworkClient.h"
#include "client/network/raknet/RakNetClient.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace Quarro::Network {
namespace {

constexpr std::string_view AttemptFailedNotice = "Не удалось подключиться к серверу. Повторяем подключение...";

// The pause after a refusal. A failed attempt and a lost connection are retried without it, though
// `Attempt` still waits for its probe.
constexpr float RetrySeconds = 1.0f;
/// Most hosts never answer the probe, and the attempt waits for it.
constexpr float ProbeTimeoutSeconds = 3.0f;

void Notify(std::string_view text)
{
    WebViewSystem::AddChatMessage(text, WebViewSystem::NoticeColor);
}

void LogRefusal(PacketType id)
{
    Log::Warning("The server refused the connection with packet {}", static_cast<int>(id));
}

} // namespace

void NetworkClient::Connect(std::string host, std::uint16_t port, std::string password, std::string nickName)
{
    // The strings are moved into an `Endpoint` that the coroutine takes by value. It owns them
    // across its waits, whatever becomes of the caller's.
    Start(Attempt({std::move(host), port, std::move(password), std::move(nickName)}));
}

void NetworkClient::DelayedConnect(std::string host, std::uint16_t port, std::string password, std::string nickName,
                                   float realSeconds)
{
    Start(AttemptLater({std::move(host), port, std::move(password), std::move(nickName)}, realSeconds));
}

Routine NetworkClient::Attempt(Endpoint endpoint)
{
    // Set before the wait, so the session already counts as active while the probe is running.
    m_IsSessionActive = true;
    // The outcome of the probe is not looked at: a failure is logged there, and the attempt goes
    // on.
    co_await SendRequest(endpoint.Host);
    // Only now: the automatic login connects a moment before the peer is made.
    if (!m_RakNet)
        throw std::logic_error("Cannot connect before loading has finished");

    Notify(fmt::format("Подключение к {}:{}...", endpoint.Host, endpoint.Port));
    // From here on `endpoint` is moved from, so the lines below read the member. Until this point
    // `m_Endpoint` still holds the previous attempt, and so does `NickName()`.
    m_Endpoint = std::move(endpoint);
    Pools::Players().LocalPlayerObject().SetName(m_Endpoint.NickName);
    m_RakNet->Connect(m_Endpoint.Host, m_Endpoint.Port, m_Endpoint.Password);
}

Routine NetworkClient::AttemptLater(Endpoint endpoint, float realSeconds)
{
    // Marks the session active during the delay too, not only once `Attempt` begins. With a delay
    // of 5 seconds and a host that ignores the probe, the peer starts to connect after about 8.
    m_IsSessionActive = true;
    co_await Wait::RealSeconds(realSeconds);
    co_await Attempt(std::move(endpoint));
}

/// Knocks at the host's web port before the game's own. What the host makes of that is its business.
Routine NetworkClient::SendRequest(std::string host)
{
    HttpRequest probe{.Url = fmt::format("http://{}:825", host), .TotalSeconds = ProbeTimeoutSeconds};
    const HttpResponse response = co_await HttpClient::Get().Send(std::move(probe));
    if (!response.Succeeded())
        Log::Warning("Failed to send connection request: {}", response.Error());
}

// Sorts the outcomes into three: join the game, try again, or end the session. No counter limits
// the retries, as each failed one comes back here as a new packet.
void NetworkClient::OnConnectionPacket(PacketType id)
{
    switch (id) {
    case PacketType::ID_CONNECTION_REQUEST_ACCEPTED:
        OnConnectionSuccess();
        break;
    case PacketType::ID_CONNECTION_ATTEMPT_FAILED:
        Notify(AttemptFailedNotice);
        // The routine gets a copy of `m_Endpoint`. It must not get a reference, because `Attempt`
        // later moves its parameter into that same member.
        Start(Attempt(m_Endpoint));
        break;
    case PacketType::ID_NO_FREE_INCOMING_CONNECTIONS:
        Notify("На сервере нет свободных мест. Повторяем подключение...");
        Start(AttemptLater(m_Endpoint, RetrySeconds));
        break;
    case PacketType::ID_DISCONNECTION_NOTIFICATION:
        EndSession();
        break;
    case PacketType::ID_CONNECTION_LOST:
        Notify("Потеряно соединение с сервером");
        // A lost connection may leave a game in progress behind, so the reset comes before the
        // next attempt starts.
        Game::Reset();
        Start(Attempt(m_Endpoint));
        break;

    // These two pass with time.
    case PacketType::ID_ALREADY_CONNECTED:
    case PacketType::ID_CONNECTED_TOO_RECENTLY:
        LogRefusal(id);
        Notify(AttemptFailedNotice);
        Start(AttemptLater(m_Endpoint, RetrySeconds));
        break;

    // These would only be repeated.
    case PacketType::ID_CONNECTION_BANNED:
    case PacketType::ID_INVALID_PASSWORD:
    case PacketType::ID_INCOMPATIBLE_PROTOCOL:
        // The id is logged because the notice in the chat is the same for each of these reasons.
        LogRefusal(id);
        EndSession();
        break;

    default:
        break;
    }
}

void NetworkClient::OnConnectionSuccess()
{
    Notify("Подключились. Присоединение к игре...");

    // The order and widths of these fields are the wire format. A version "1.0" gives the byte 3
    // and three characters, then comes the byte 2 for Android, then the nickname and the device
    // hash, each behind its own length byte.
    PacketData join = PacketData::Create();
    join.Write<std::uint8_t>(Config::ApplicationVersion());
    join.Write(static_cast<std::uint8_t>(GetNetworkPlatformType()));
    join.Write<std::uint8_t>(m_Endpoint.NickName);
    join.Write<std::uint8_t>(Utils::GetDeviceIdentifierHash());
    SendRPC(RPC_Type::ClientJoin, join, PacketPriority::HIGH_PRIORITY, PacketReliability::RELIABLE);
    // From now on `OnDestroy` sends a disconnection notice.
    m_State = NetworkState::Connected;
}

// Sends nothing and starts no retry. `m_Endpoint` is kept, so `NickName()` still answers
// afterwards.
void NetworkClient::EndSession()
{
    Notify("Вы были отключены от сервера");
    m_IsSessionActive = false;
}

// Static, so that it can be added to the RPC's handlers as a plain function. Reasons other than a
// bad nickname show nothing here.
void NetworkClient::ConnectionRejected(PacketData& data)
{
    if (ConnectionRejectReason{data.ReadByte()} == ConnectionRejectReason::BadNickName)
        Notify("Недоступный NickName. Возможно, он уже используется на сервере");
}

} // namespace Quarro::Network
