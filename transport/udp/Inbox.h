#pragma once

#include "transport/Message.h"
#include "transport/Time.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace Quarro::Transport {

/// Messages on their way from the socket's thread to the one thread that receives them.
class Inbox {
public:
    /// Takes them all.
    void Put(std::vector<Message>& messages);
    /// So much is uncollected that the application must have hung.
    bool IsFull() const;

    /// The oldest message, waiting at most `timeout` for one.
    std::optional<Message> Take(Millis timeout);

private:
    void Collect(Millis timeout);

    std::mutex m_Mutex;
    std::condition_variable m_Arrival;
    std::vector<Message> m_Waiting;
    std::atomic<std::size_t> m_WaitingFootprint = 0;

    /// The receiver collects all that waits at once, and so rarely needs the lock.
    std::vector<Message> m_Collected;
    std::size_t m_TakenCount = 0;
};

} // namespace Quarro::Transport
