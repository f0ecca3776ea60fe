#pragma once

#include "transport/link/DuplicateFilter.h"
#include "transport/link/LinkOptions.h"
#include "transport/link/Ordering.h"
#include "transport/link/SplitAssembler.h"

#include <vector>

namespace Quarro::Transport {

/// The receiving half of a link: turns data datagrams into messages, and owes the peer a receipt for each.
class Receiver {
public:
    explicit Receiver(const LinkOptions& options);

    /// Reads a data datagram from its number on, and appends the messages that it makes deliverable.
    void Receive(ByteReader& reader, std::vector<MessageBytes>& delivered);
    /// Appends the ACKs and NAKs that are owed.
    void Flush(std::vector<Bytes>& datagrams);

private:
    void NoteGapBefore(std::uint32_t number);
    bool Accept(const Frame& frame, std::vector<MessageBytes>& delivered);

    std::size_t m_Mtu;
    std::uint32_t m_ExpectedDatagram;
    std::vector<std::uint32_t> m_Arrived;
    std::vector<std::uint32_t> m_Missing;

    DuplicateFilter m_Duplicates;
    SplitAssembler m_Splits;
    Ordering m_Ordering;
};

} // namespace Quarro::Transport
