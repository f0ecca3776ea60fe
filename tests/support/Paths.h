#pragma once

#include <filesystem>

namespace Quarro::Testing {

/// The repository's root.
std::filesystem::path SourceFolder();

/// The folder that these tests were built in; it holds bin/ and endpoint/.
std::filesystem::path BuildFolder();

/// The cmake that configured the build, to install it.
std::filesystem::path CMakeProgram();

/// Where scenes leave their pictures. Made on first use.
std::filesystem::path PicturesFolder();

} // namespace Quarro::Testing
