#pragma once

#include "sandbox/server/GameServer.h"
#include "tests/support/Patience.h"
#include "transport/Client.h"

namespace Quarro::Testing {

/// A player with no game behind it, for testing the sandbox's server alone.
class Visitor {
public:
    using Heard = Sandbox::Server::Heard;
    using Packet = Sandbox::Server::Packet;
    using Payload = Sandbox::Server::Payload;
    using Rpc = Sandbox::Server::Rpc;

    /// Connects and asks to join.
    Visitor(const Sandbox::GameServer& server, std::string_view nickname)
    {
        m_Client.Connect("127.0.0.1", server.Port(), "");
        Expect(Packet{Transport::MessageId::ConnectionAccepted});
        Send({Rpc::ClientJoin, Payload().ShortText("1.0.0").U8(2).ShortText(nickname).ShortText("hash")});
    }

    /// Reliably and in order, whatever it is.
    void Send(const Sandbox::Server::Post& post) { m_Client.Send(post.Bits, {}); }
    void Command(std::string_view line) { Send({Rpc::ServerCommand, Payload().LongText(line)}); }

    void Spawn()
    {
        Send({Rpc::Spawn});
        Expect(Rpc::SetCameraBehindPlayer);
    }

    void StandAt(const Vec3& position)
    {
        constexpr std::size_t ControlBits = 48;
        constexpr std::size_t TailBits = 33 * 8;
        Send({Packet::OnFootSync, Payload().Zeros(ControlBits).Vector(position).Rotation({}).U8(100).Zeros(TailBits)});
    }

    /// These skip ahead to the next such message, and throw when none comes.
    Heard Expect(Rpc id) { return Expect(Heard::Kind::Rpc, static_cast<int>(id)); }
    Heard Expect(Packet id) { return Expect(Heard::Kind::Packet, static_cast<int>(id)); }

    std::string ExpectLine(std::string_view text) { return ExpectColouredLine(text).second; }

    /// The colour, 0xRRGGBBAA, and the whole of the next chat line that holds the text.
    std::pair<std::uint32_t, std::string> ExpectColouredLine(std::string_view text)
    {
        for (;;) {
            const Heard message = Expect(Rpc::ClientMessage);
            Sandbox::Server::PayloadReader reader = message.Read();
            const std::uint32_t colour = reader.U32();
            if (std::string line = reader.LongText(); line.find(text) != std::string::npos)
                return {colour, std::move(line)};
        }
    }

private:
    Heard Expect(Heard::Kind type, int id)
    {
        Heard heard;
        const auto hasCome = [&] {
            while (const std::optional<Transport::Message> message = m_Client.Receive()) {
                heard = Heard::Parse(message->Data);
                if (heard.Type == type && heard.Id == id)
                    return true;
            }
            return false;
        };
        Await(hasCome, "message " + std::to_string(id));
        return heard;
    }

    Transport::Client m_Client;
};

/// A visitor who has joined and spawned in the town.
class SpawnedVisitor : public Visitor {
public:
    SpawnedVisitor(const Sandbox::GameServer& server, std::string_view nickname) : Visitor(server, nickname)
    {
        Spawn();
    }
};

} // namespace Quarro::Testing
