#include "transport/udp/Inbox.h"

#include <algorithm>
#include <iterator>

namespace Quarro::Transport {
namespace {

constexpr std::size_t LargestFootprint = std::size_t{64} << 20;

} // namespace

void Inbox::Put(std::vector<Message>& messages)
{
    if (messages.empty())
        return;

    std::size_t footprint = 0;
    for (const Message& message : messages)
        footprint += sizeof(message) + message.Data.size();
    {
        const std::scoped_lock lock(m_Mutex);
        if (m_Waiting.empty())
            m_Waiting.swap(messages);
        else
            std::ranges::move(messages, std::back_inserter(m_Waiting));
        m_WaitingFootprint += footprint;
    }
    messages.clear();
    m_Arrival.notify_one();
}

bool Inbox::IsFull() const
{
    return m_WaitingFootprint >= LargestFootprint;
}

std::optional<Message> Inbox::Take(Millis timeout)
{
    if (m_TakenCount == m_Collected.size())
        Collect(timeout);
    if (m_Collected.empty())
        return std::nullopt;
    return std::move(m_Collected[m_TakenCount++]);
}

void Inbox::Collect(Millis timeout)
{
    m_Collected.clear();
    m_TakenCount = 0;

    std::unique_lock lock(m_Mutex);
    if (timeout > Millis::zero())
        m_Arrival.wait_for(lock, timeout, [this] { return !m_Waiting.empty(); });
    m_Collected.swap(m_Waiting);
    m_WaitingFootprint = 0;
}

} // namespace Quarro::Transport
