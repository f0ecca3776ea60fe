#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace Quarro {

/// Copies every message into Latest.txt while it is enabled. The file of the run before becomes Previous.txt.
class BuildLogs final : public Component {
public:
    explicit BuildLogs(const std::filesystem::path& folder) : m_LatestFilePath(folder / "Latest.txt") {}

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Runs on whichever thread logged, one at a time.
    void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);

    std::ofstream m_Stream;
    std::filesystem::path m_LatestFilePath;
    std::optional<LogListener> m_Listener;
};

} // namespace Quarro
