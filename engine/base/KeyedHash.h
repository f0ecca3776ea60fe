#pragma once

#include <cstdint>
#include <string_view>

namespace Quarro {

/// A hash of text under a key that each process draws anew, so that whoever writes the text cannot choose many that
/// fall together: a table of what a peer sends stays quick however its keys were picked. It is SipHash-2-4, whose
/// collisions cannot be found without the key. Any thread.
std::uint64_t KeyedHash(std::string_view text);

/// The same under a key of the caller's, the two halves as SipHash reads them (little-endian, first half first).
std::uint64_t KeyedHash(std::string_view text, std::uint64_t keyFirstHalf, std::uint64_t keySecondHalf);

} // namespace Quarro
