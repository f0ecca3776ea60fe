#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 inside the game, and Windows Cyrillic on the wire.
namespace Quarro::Network::CodePage1251 {

/// One byte for each character; a question mark for each that the code page lacks.
std::string Encode(std::string_view utf8);
std::string Decode(std::string_view bytes);

} // namespace Quarro::Network::CodePage1251
