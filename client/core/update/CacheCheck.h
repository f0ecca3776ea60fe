#pragma once

#include "client/core/update/ResourceList.h"
#include "client/core/update/WorkProgress.h"

#include <filesystem>
#include <vector>

namespace Quarro {

/// Compares `folder` with the list, by size and then by MD5, and deletes all in it that is not listed. Follows no
/// symbolic link. Gives what has to be downloaded: the single files in the list's order, then the archives.
/// It reads every byte, so it belongs on a worker.
std::vector<ResourceInfo> CheckCache(const std::filesystem::path& folder, const ResourceList& list,
                                     WorkProgress& progress);

} // namespace Quarro
