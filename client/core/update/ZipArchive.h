#pragma once

#include "client/core/update/WorkProgress.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct zip;

namespace Quarro {

/// A zip file from outside. Every failure throws.
class ZipArchive {
public:
    /// Refuses the whole archive if one entry is a symbolic link, would lie outside the folder it is extracted to, or
    /// names the same path as another once both are in their shortest spelling.
    explicit ZipArchive(const std::filesystem::path& file);

    /// The length of each file that may come out, by its relative path.
    using ListedSizes = std::unordered_map<std::string, std::int64_t>;

    /// Writes the entries that `sizes` names into `folder`, over what is there, in constant memory, and leaves out the
    /// rest. Gives the files' relative paths. An entry that turns out longer than its size fails the whole archive,
    /// before more than that is written, and so does one that turns out shorter; whatever fails, the files that it had
    /// written are removed.
    std::vector<std::string> ExtractTo(const std::filesystem::path& folder, const ListedSizes& sizes,
                                       const WorkProgress& progress) const;

private:
    void ExtractFile(std::uint64_t index, const std::filesystem::path& target, std::int64_t size,
                     const WorkProgress& progress) const;

    std::unique_ptr<zip, void (*)(zip*)> m_Zip;
    std::vector<std::string> m_Paths;
};

} // namespace Quarro
