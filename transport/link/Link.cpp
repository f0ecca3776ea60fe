/*
 * Routes each incoming datagram by its flags: acknowledged and missed ranges go to the sender,
 * data to the receiver. `Flush` puts the receipts ahead of the sender's datagrams.
 */
#include "transport/link/Link.h"

namespace Quarro::Transport {

void Link::Receive(ByteView datagram, Millis now, std::vector<MessageBytes>& delivered)
{
    if (!IsOnlineDatagram(datagram))
        return;

    ByteReader reader(datagram);
    const std::uint8_t flags = reader.U8();
    if ((flags & DatagramFlag::Ack) != 0) {
        // The rate lies between the flags and the ranges, so its bytes must be stepped over or
        // they would be read as ranges.
        if ((flags & DatagramFlag::AckHasRate) != 0)
            reader.Take(sizeof(float));
        for (const NumberRange range : ReadRanges(reader))
            m_Sender.OnAcknowledged(range, now);
    } else if ((flags & DatagramFlag::Nak) != 0) {
        for (const NumberRange range : ReadRanges(reader))
            m_Sender.OnMissed(range, now);
    } else {
        m_Receiver.Receive(reader, delivered);
    }
}

void Link::Flush(Millis now, std::vector<Bytes>& datagrams)
{
    m_Receiver.Flush(datagrams);
    m_Sender.Flush(now, datagrams);
}

} // namespace Quarro::Transport
