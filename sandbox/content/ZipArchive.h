#pragma once

#include "sandbox/content/kit/FileBytes.h"

#include <map>
#include <string>

namespace Quarro::Sandbox {

/// A zip archive of files by their paths, the same bytes every time. Throws on failure.
FileBytes ZipArchive(const std::map<std::string, FileBytes>& files);

} // namespace Quarro::Sandbox
