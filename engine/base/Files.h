#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as bytes, from any thread. A failure throws std::system_error, naming the file.
namespace Quarro::Files {

std::string Read(const std::filesystem::path& path);
/// Nothing in place of a failure.
std::optional<std::string> TryRead(const std::filesystem::path& path);
/// Hands the file over piece by piece, in constant memory.
void ReadInPieces(const std::filesystem::path& path, const std::function<void(std::string_view)>& consume);

/// These make the file's folder when it is missing.
void Write(const std::filesystem::path& path, std::string_view bytes);
/// Whenever the process or the machine stops, the file holds all of the old bytes or all of the new.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Joins a path that came from outside to `folder`. Nothing for one that is empty, absolute, or holds ".." or a NUL.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relativePath);

} // namespace Quarro::Files
