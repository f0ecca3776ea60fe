#pragma once

#include "client/core/update/WorkProgress.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace Quarro {

/// A zip file from outside. Every failure throws.
class ZipArchive {
public:
    /// Refuses the whole archive if one entry is a symbolic link or would lie outside the folder it is extracted to.
    explicit ZipArchive(const std::filesystem::path& file);

    /// Writes the entries into `folder`, over what is there, in constant memory. Gives the files' relative paths.
    std::vector<std::string> ExtractTo(const std::filesystem::path& folder, const WorkProgress& progress) const;

private:
    void ExtractFile(std::uint64_t index, const std::filesystem::path& target, const WorkProgress& progress) const;

    std::unique_ptr<zip, void (*)(zip*)> m_Zip;
    std::vector<std::string> m_Paths;
};

} // namespace Quarro
