/*
 * Collects what is logged into one list guarded by a mutex and hands out copies of the texts. The
 * listener appends from whichever thread logs, and the queries all filter through Select, which
 * takes the same lock.
 */
#include "tests/support/LogCapture.h"

namespace Quarro::Testing {

// m_Listener is declared last, so the mutex and the list already exist when its callback can first
// run.
LogCapture::LogCapture()
    : m_Listener([this](std::string_view text, std::string_view, LogType type) {
          const std::scoped_lock lock(m_Mutex);
          m_Messages.push_back({type, std::string(text)});
      })
{}

std::vector<std::string> LogCapture::Messages(LogType type) const
{
    return Select([&](const Message& message) { return message.Type == type; });
}

std::vector<std::string> LogCapture::Failures() const
{
    return Select(
        [](const Message& message) { return message.Type != LogType::Log && message.Type != LogType::Warning; });
}

int LogCapture::Count(std::string_view text) const
{
    // An empty text is found in every message.
    const auto holdsText = [&](const Message& message) { return message.Text.find(text) != std::string::npos; };
    return static_cast<int>(Select(holdsText).size());
}

void LogCapture::Clear()
{
    const std::scoped_lock lock(m_Mutex);
    m_Messages.clear();
}

std::vector<std::string> LogCapture::Select(const std::function<bool(const Message&)>& isWanted) const
{
    // The lock is held while isWanted runs, so a predicate must not call back into this object:
    // the mutex is not recursive.
    const std::scoped_lock lock(m_Mutex);
    std::vector<std::string> texts;
    for (const Message& message : m_Messages) {
        if (isWanted(message))
            texts.push_back(message.Text);
    }
    return texts;
}

} // namespace Quarro::Testing
