/*
 * Unpacks the archives found in the folder one by one, deleting each afterwards, and then verifies
 * the files this may have touched. An exception on the way becomes a ResourceFailure that names
 * the item in hand.
 */
#include "client/core/update/Extraction.h"

#include "client/core/update/FileDownload.h"
#include "client/core/update/ZipArchive.h"

#include <set>

namespace Quarro {
namespace {

namespace fs = std::filesystem;

// The paths are collected before anything is extracted, because extraction changes the folder
// being walked. A zip that comes out of another archive is therefore not unpacked in turn.
std::set<std::string> FindArchives(const fs::path& folder)
{
    std::set<std::string> archives;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (fs::is_regular_file(entry.symlink_status()) && entry.path().native().ends_with(".zip"))
            archives.insert(entry.path().lexically_relative(folder).generic_string());
    }
    return archives;
}

/// The state files are not among them: the list never names those.
ZipArchive::ListedSizes SizesOf(const ResourceList& list)
{
    ZipArchive::ListedSizes sizes;
    for (const ResourceInfo& file : list.Files)
        sizes.emplace(file.Path, file.Size);
    return sizes;
}

} // namespace

std::optional<ResourceFailure> ExtractArchives(const fs::path& folder, const ResourceList& list, WorkProgress& progress)
{
    // Lives outside the try block so that the handler can read it. It is still empty if the search
    // for archives fails.
    std::string current;
    try {
        const std::set<std::string> archives = FindArchives(folder);
        const ZipArchive::ListedSizes sizes = SizesOf(list);
        std::set<std::string> written;
        std::size_t done = 0;
        for (const std::string& archive : archives) {
            current = archive;
            for (std::string& path : ZipArchive(folder / archive).ExtractTo(folder, sizes, progress))
                written.insert(std::move(path));
            // Reached only after a complete extraction; a failed one leaves its archive on disk.
            fs::remove(folder / archive);
            progress.Report(++done, archives.size());
        }

        for (const ResourceInfo& file : list.Files) {
            current = file.Path;
            progress.ThrowIfCancelled();
            // The second condition catches a file that its archive should have held but did not,
            // which would otherwise go unnoticed. Other files are not hashed again.
            const bool mayBeWrong =
                written.contains(file.Path) || (file.Archive && archives.contains(list.Archives[*file.Archive].Path));
            // A listed file that is itself one of these archives has just been deleted, so
            // checking it would report it missing.
            if (mayBeWrong && !archives.contains(file.Path))
                CheckStoredFile(folder / file.Path, file.Size, file.Hash);
        }
        return std::nullopt;
    } catch (const std::exception& failure) {
        return ResourceFailure{current, failure.what()};
    }
}

} // namespace Quarro
