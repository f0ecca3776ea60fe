#pragma once

#include <filesystem>

namespace Quarro::Testing {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

} // namespace Quarro::Testing
