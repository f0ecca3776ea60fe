#pragma once

#include "engine/html/LocalFiles.h"
#include "engine/html/webkit/GlibHandle.h"

#include <wpe/webkit.h>

#include <filesystem>

namespace Quarro {

/// A browser context that keeps its data in `storageFolder`, serves `files` under the local scheme and confines the
/// page's process where the system lets it. `files` must outlive every view of the context.
GlibHandle<WebKitWebContext> CreateWebContext(const std::filesystem::path& storageFolder, LocalFiles& files);

} // namespace Quarro
