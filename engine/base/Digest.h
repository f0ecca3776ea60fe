#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Digests as lower-case hexadecimal text, from any thread.
namespace Quarro::Digest {

std::string Sha1(std::string_view bytes);
std::string Md5(std::string_view bytes);
/// Runs in constant memory. Throws when the file cannot be read.
std::string Md5OfFile(const std::filesystem::path& path);

} // namespace Quarro::Digest
