#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

/// A file or an archive on the resource host.
struct ResourceInfo {
    /// Below the host's "files" folder, and below the resources folder.
    std::string Path;
    std::int64_t Size = 0;
    /// MD5 in hexadecimal; archives have none.
    std::optional<std::string> Hash;
    /// The archive that holds this file, unless it is downloaded by itself.
    std::optional<std::size_t> Archive;
};

/// All that the resources folder ought to hold. Every path in it stays inside that folder.
struct ResourceList {
    std::vector<ResourceInfo> Files;
    std::vector<ResourceInfo> Archives;

    /// Throws unless both documents are sound from end to end.
    static ResourceList Parse(std::string_view filesJson, std::string_view archivesJson);
};

/// A path from a list or an archive in its shortest spelling. Throws when it could lead out of its folder.
std::string CheckedResourcePath(std::string_view path);

} // namespace Quarro
