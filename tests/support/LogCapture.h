#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro::Testing {

/// Keeps what is logged, from any thread, while it lives.
class LogCapture {
public:
    LogCapture();

    std::vector<std::string> Messages(LogType type) const;
    /// The errors, assertions and exceptions.
    std::vector<std::string> Failures() const;
    /// How many messages of any type hold `text`.
    int Count(std::string_view text) const;
    void Clear();

private:
    struct Message {
        LogType Type;
        std::string Text;
    };

    std::vector<std::string> Select(const std::function<bool(const Message&)>& isWanted) const;

    mutable std::mutex m_Mutex;
    std::vector<Message> m_Messages;
    LogListener m_Listener;
};

} // namespace Quarro::Testing
