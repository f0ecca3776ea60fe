/*
 * Finds what must be downloaded in two passes. Sweep first clears the folder by path and size,
 * which needs no file contents; CheckCache then hashes only the listed files that stayed. A file
 * that is absent or has the wrong hash is queued itself or, if it belongs to an archive, through
 * that archive.
 */
#include "client/core/update/CacheCheck.h"

#include "client/core/helpers/Utils.h"
#include "client/core/update/InstalledResources.h"

#include <algorithm>
#include <map>
#include <set>

namespace Quarro {
namespace {

namespace fs = std::filesystem;

/// Deletes whatever is not a listed file of the listed size, and gives the paths of those that stay.
std::set<std::string> Sweep(const fs::path& folder, const ResourceList& list)
{
    std::map<std::string, std::uintmax_t> listedSizes;
    for (const ResourceInfo& file : list.Files)
        listedSizes.emplace(file.Path, file.Size);

    // Backwards, so that a folder comes after what it holds: an empty one may be in the way of a new file.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(folder), {});
    std::set<std::string> kept;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::string path = entry->path().lexically_relative(folder).generic_string();
        // The link itself is examined, not its target, so a symbolic link never counts as a
        // regular file and is removed.
        const fs::file_status status = entry->symlink_status();
        const auto listed = listedSizes.find(path);
        // State files stay at any size, as the list does not describe them.
        const bool isWanted =
            fs::is_regular_file(status) && (InstalledResources::IsStateFile(path) ||
                                            (listed != listedSizes.end() && listed->second == entry->file_size()));
        if (isWanted)
            kept.insert(path);
        else if (!fs::is_directory(status) || fs::is_empty(entry->path()))
            fs::remove(entry->path());
    }
    return kept;
}

} // namespace

std::vector<ResourceInfo> CheckCache(const fs::path& folder, const ResourceList& list, WorkProgress& progress)
{
    const std::set<std::string> present = Sweep(folder, list);
    // Absent files count as checked from the start, so that progress ends at the full total: with
    // 10 listed and 7 present it goes from 3 to 10.
    auto checked = static_cast<std::size_t>(
        std::ranges::count_if(list.Files, [&](const ResourceInfo& file) { return !present.contains(file.Path); }));

    std::vector<ResourceInfo> downloads;
    std::set<std::size_t> archives;
    for (const ResourceInfo& file : list.Files) {
        progress.ThrowIfCancelled();
        if (present.contains(file.Path)) {
            const bool isRight = Utils::CalculateMD5(folder / file.Path) == file.Hash;
            progress.Report(++checked, list.Files.size());
            if (isRight)
                continue;
        }
        // A set, so that several bad files from one archive queue it only once.
        if (file.Archive)
            archives.insert(*file.Archive);
        else
            downloads.push_back(file);
    }

    for (const std::size_t archive : archives)
        downloads.push_back(list.Archives[archive]);
    return downloads;
}

} // namespace Quarro
