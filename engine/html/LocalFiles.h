#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Quarro {

/// The folders behind the hosts of the local scheme.
class LocalFiles {
public:
    static constexpr const char* Scheme = "quarro";

    void MapHost(std::string host, std::filesystem::path folder);

    /// The file that `path` (already percent-decoded) names on that host, if there is one.
    std::optional<std::filesystem::path> Find(const std::string& host, std::string_view path) const;

    /// The regular file `name` of `folder`; nothing when it is missing or, by whatever way, lies outside the folder.
    static std::optional<std::filesystem::path> FindInside(const std::filesystem::path& folder, std::string_view name);

    static std::string_view ContentType(const std::filesystem::path& file);

private:
    std::map<std::string, std::filesystem::path> m_Folders;
};

} // namespace Quarro
