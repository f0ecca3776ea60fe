#pragma once

#include "client/core/update/ResourceList.h"
#include "client/core/update/WorkProgress.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Quarro {

struct ResourceFailure {
    /// Relative to the resources folder.
    std::string Path;
    std::string Message;
};

/// Extracts and deletes every zip file below `folder`, then checks against the list each file that came out of them or
/// should have. Stops at the first failure. It belongs on a worker.
std::optional<ResourceFailure> ExtractArchives(const std::filesystem::path& folder, const ResourceList& list,
                                               WorkProgress& progress);

} // namespace Quarro
