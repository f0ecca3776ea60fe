#pragma once

#include "sandbox/server/wire/Ids.h"
#include "sandbox/server/wire/PayloadReader.h"

#include <vector>

namespace Quarro::Sandbox::Server {

/// One message of a client, as it arrived.
struct Heard {
    enum class Kind { Packet, Rpc, CustomRpc };

    Kind Type = Kind::Packet;
    int Id = 0;
    /// `NoId` before the client has joined.
    PlayerId From = NoId;
    /// What follows the id.
    Transport::Bytes Data;
    /// On the server's clock.
    double Seconds = 0.0;

    /// Tells the three kinds of message apart and strips their headers. Throws `MalformedPayload`.
    static Heard Parse(Transport::ByteView message);

    /// Valid while this entry is.
    PayloadReader Read() const { return PayloadReader(Data); }
};

/// What the server has heard, oldest first. News about connections counts as packets.
class Journal {
public:
    void Add(Heard entry) { m_Entries.push_back(std::move(entry)); }
    void Clear() { m_Entries.clear(); }

    const std::vector<Heard>& All() const { return m_Entries; }
    std::vector<Heard> Of(Packet id) const { return Select(Heard::Kind::Packet, static_cast<int>(id)); }
    std::vector<Heard> Of(Rpc id) const { return Select(Heard::Kind::Rpc, static_cast<int>(id)); }
    std::vector<Heard> Of(CustomRpc id) const { return Select(Heard::Kind::CustomRpc, static_cast<int>(id)); }

private:
    std::vector<Heard> Select(Heard::Kind type, int id) const;

    std::vector<Heard> m_Entries;
};

} // namespace Quarro::Sandbox::Server
