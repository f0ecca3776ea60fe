#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace Quarro::Tools {

/// Throws when the stream ends first.
std::string ReadBytes(std::istream& stream, std::size_t count);
/// Reads a UTF-8 field of a fixed length that is padded with NULs.
std::string ReadString(std::istream& stream, std::size_t length);
/// The text up to its first NUL.
std::string TrimNullChars(std::string_view text);

} // namespace Quarro::Tools
