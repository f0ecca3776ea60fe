#include "transport/udp/Outbox.h"

#include "transport/link/Limits.h"

namespace Quarro::Transport {

bool Outbox::Put(Address to, const BitStream& message, Delivery delivery)
{
    const ByteView bytes = message.Data();
    const std::scoped_lock lock(m_Mutex);
    if (bytes.empty() || m_Filling.Contents.size() + bytes.size() > LargestMessage)
        return false;

    m_Filling.Letters.push_back({to, delivery, message.BitCount()});
    m_Filling.Contents.insert(m_Filling.Contents.end(), bytes.begin(), bytes.end());
    return true;
}

void Outbox::SwapBatches()
{
    m_Draining.Letters.clear();
    m_Draining.Contents.clear();
    const std::scoped_lock lock(m_Mutex);
    std::swap(m_Filling, m_Draining);
}

} // namespace Quarro::Transport
