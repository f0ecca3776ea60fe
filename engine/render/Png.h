#pragma once

#include <filesystem>
#include <string>

namespace Quarro {
class Texture;
}

/// Pictures as PNG files. Any thread.
namespace Quarro::Png {

/// Throws for a texture without pixels.
std::string Encode(const Texture& picture);
/// Makes the folder when it is missing; throws when the file cannot be written.
void Write(const std::filesystem::path& file, const Texture& picture);

} // namespace Quarro::Png
