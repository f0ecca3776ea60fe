#include "client/core/BuildLogs.h"

#include <fmt/chrono.h>

#include <ctime>
#include <stdexcept>

namespace Quarro {

void BuildLogs::OnEnable()
{
    const std::filesystem::path folder = m_LatestFilePath.parent_path();
    if (std::filesystem::exists(m_LatestFilePath))
        std::filesystem::rename(m_LatestFilePath, folder / "Previous.txt");
    std::filesystem::create_directories(folder);

    m_Stream.open(m_LatestFilePath, std::ios::app);
    if (!m_Stream)
        throw std::runtime_error("Could not open " + m_LatestFilePath.string());
    m_Listener.emplace(std::bind_front(&BuildLogs::HandleLog, this));
}

void BuildLogs::OnDisable()
{
    m_Listener.reset();
    m_Stream.close();
}

void BuildLogs::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type)
{
    // A disk that was full for a moment must not end the log for good.
    m_Stream.clear();
    m_Stream << fmt::format("[{}] [{:%m/%d/%Y %H:%M:%S}] {}\n{}\n", NameOf(type), fmt::localtime(std::time(nullptr)),
                            logString, stackTrace)
             << std::flush;
}

} // namespace Quarro
