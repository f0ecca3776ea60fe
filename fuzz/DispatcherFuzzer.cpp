// Hands arbitrary packets and RPCs to the whole game, in the sandbox's town, with frames running between them. It asks
// the tables which ids have handlers, so a new handler is covered without a word here.
//
// The world carries over from one input to the next, as it would from one message to the next: to repeat a finding
// that needs earlier inputs, run the fuzzer again with its seed.
#include "client/core/Game.h"
#include "client/network/NetworkClient.h"
#include "client/network/raknet/RakNetClient.h"
#include "engine/async/Jobs.h"
#include "engine/sound/SoundSystem.h"
#include "tests/scenes/support/SceneFixture.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace Quarro::Testing {
namespace {

using Network::PacketData;
using Network::PacketType;
using Network::RakNetClient;
using Sandbox::Server::Payload;

constexpr const char* NickName = "Fuzzer";
/// By then little is left of the world that the server built.
constexpr int InputsPerSession = 200;

enum class Move { Rpc, CustomRpc, SyncPacket, AnyPacket, Voice, Frames, kMaxValue = Frames };
enum class Field { Id, WideId, Model, Place, Number, Byte, Bit, Name, Raw, kMaxValue = Raw };

/// Random bytes seldom name a thing that exists, so payloads are strung together from likely fields.
void AddField(Payload& payload, FuzzedDataProvider& input)
{
    switch (input.ConsumeEnum<Field>()) {
    case Field::Id:
        payload.U16(static_cast<std::uint16_t>(input.ConsumeIntegralInRange(-1, 14)));
        break;
    case Field::WideId:
        payload.I32(input.ConsumeIntegralInRange(-1, 46));
        break;
    case Field::Model:
        // People, furnishings, weapons, vehicles, vehicle parts and map pieces.
        payload.I32(input.PickValueInArray({1, 1000, 1012, 8000, 8022, 8032, 9001, 9100, 20000}) +
                    input.ConsumeIntegralInRange(0, 11));
        break;
    case Field::Place:
        payload.Vector({100.0f + static_cast<float>(input.ConsumeIntegral<std::int8_t>()), 200.0f, 11.0f});
        break;
    case Field::Number:
        payload.Float(input.PickValueInArray({0.0f, 1.0f, -1.0f, 100.0f, 1e-30f, 1e9f, -3e38f, Math::Infinity, NAN}));
        break;
    case Field::Byte:
        payload.U8(input.ConsumeIntegral<std::uint8_t>());
        break;
    case Field::Bit:
        payload.Bit(input.ConsumeBool());
        break;
    case Field::Name:
        payload.ShortText(input.PickValueInArray({"", "ped", "gestures", "wave", "null", "../'\\"}));
        break;
    case Field::Raw:
        payload.Raw(input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 64)));
        break;
    }
}

Payload WithFields(Payload payload, FuzzedDataProvider& input)
{
    for (int count = input.ConsumeIntegralInRange(0, 20); count > 0; --count)
        AddField(payload, input);
    return payload;
}

template <class Id>
int PickHandled(FuzzedDataProvider& input, Network::CallbackRPC& (*entry)(Id), std::size_t slotCount)
{
    std::vector<int> handled;
    for (std::size_t id = 0; id < slotCount; ++id) {
        if (entry(static_cast<Id>(id)).HasHandlers())
            handled.push_back(static_cast<int>(id));
    }
    return handled[input.ConsumeIntegralInRange<std::size_t>(0, handled.size() - 1)];
}

void DispatchRpc(int id, const Payload& payload)
{
    Transport::BitStream stream(payload.Bits().Data());
    RakNetClient::OnInternalRPC(std::to_string(id), &stream, nullptr);
}

void DispatchPacket(const Payload& payload)
{
    const Transport::ByteView bytes = payload.Bits().Data();
    const Network::RakNet::Packet packet({.data = bytes.data(), .length = static_cast<std::uint32_t>(bytes.size())});
    PacketType id{};
    PacketData data(packet, id, false);
    Guarded([&] { Game::Network().PacketReceive(id, data); });
}

/// Chance alone would rarely name an open stream and a length that fits.
void DispatchVoice(FuzzedDataProvider& input)
{
    constexpr int Handle = 1;
    const auto message = [](Network::RPC_CustomType type) {
        const auto id = static_cast<std::uint8_t>(PacketType::ID_CUSTOM_RPC);
        return Payload().U8(id).U16(static_cast<std::uint16_t>(type)).I32(Handle);
    };
    const auto packet = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, 512));
    DispatchPacket(message(Network::RPC_CustomType::AudioStreamOpen).Float(1.0f).Bit(false).U8(0).U8(0));
    DispatchPacket(message(Network::RPC_CustomType::AudioData).I32(static_cast<int>(packet.size())).Raw(packet));
}

class FuzzedGame final : public SceneFixture {
public:
    FuzzedGame()
    {
        Log::SetConsoleEnabled(false);
        m_ServerOptions = {.Bots = 4};
        // Without an output, voice packets would be dropped before they reach the decoder.
        m_Launch.Sound = SoundOutput::Loopback;
        Join(NickName);
    }

    void Take(FuzzedDataProvider& input)
    {
        if (++m_InputCount % InputsPerSession == 0)
            Rejoin();
        while (input.remaining_bytes() > 0)
            Play(input);
        Client().FastForward(Game::DefaultFixedTimestep);
        // A job still queued is held only by the workers' own memory, which the leak check cannot see into.
        JobSystem::Get().WaitForAll();
        m_Log.Clear();
    }

private:
    void TestBody() override {}

    void Play(FuzzedDataProvider& input)
    {
        switch (input.ConsumeEnum<Move>()) {
        case Move::Rpc: {
            const int id = PickHandled(input, RakNetClient::OnRPC, RakNetClient::RpcSlotCount);
            DispatchRpc(id, WithFields({}, input));
            break;
        }
        case Move::CustomRpc: {
            const int type = PickHandled(input, RakNetClient::OnCustomRPC, RakNetClient::CustomRpcSlotCount);
            const auto id = static_cast<std::uint8_t>(PacketType::ID_CUSTOM_RPC);
            DispatchPacket(WithFields(Payload().U8(id).U16(static_cast<std::uint16_t>(type)), input));
            break;
        }
        case Move::SyncPacket:
            DispatchPacket(WithFields(Payload().U8(input.ConsumeIntegralInRange<std::uint8_t>(200, 212)), input));
            break;
        case Move::AnyPacket:
            DispatchPacket(WithFields({}, input));
            break;
        case Move::Voice:
            DispatchVoice(input);
            break;
        case Move::Frames:
            Client().FastForward(Game::DefaultFixedTimestep * static_cast<float>(input.ConsumeIntegralInRange(1, 3)));
            break;
        }
    }

    void Rejoin()
    {
        RestartServer();
        Client().WaitFor([] { return !Game::Network().IsSessionActive(); }, "the goodbye");
        Game::Reset();
        Game::Network().Connect("127.0.0.1", Server().Port(), "", NickName);

        const auto hasSpawned = [this] {
            const std::optional<Sandbox::Server::Player> player = Server().FindPlayer(NickName);
            return player && player->IsAlive();
        };
        Client().WaitFor(hasSpawned, "a working game after all that");
    }

    int m_InputCount = 0;
};

} // namespace
} // namespace Quarro::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Quarro::Testing::FuzzedGame game;
    FuzzedDataProvider input(data, size);
    game.Take(input);
    return 0;
}
