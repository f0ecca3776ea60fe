/*
 * Converts text between UTF-8 and the one-byte code page, character by character. Both directions
 * split the range at the same two bounds and share one table for the signs, so a character that
 * has a byte comes back unchanged.
 */
#include "client/network/protocol/CodePage1251.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <array>

namespace Quarro::Network::CodePage1251 {
namespace {

// The code page is ASCII, then 64 assorted signs, then the 64 letters from А to я in Unicode's own order.
constexpr unsigned FirstSignByte = 0x80;
constexpr unsigned FirstLetterByte = 0xC0;
constexpr char32_t FirstLetter = U'А';
constexpr char32_t LastLetter = U'я';

// Indexed by byte minus 0x80, so the order is the mapping itself: the euro sign, 0x20AC, is at
// index 8 and travels as 0x88.
constexpr std::array<char32_t, FirstLetterByte - FirstSignByte> Signs{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

unsigned ToByte(char32_t character)
{
    if (character < FirstSignByte)
        return character;
    // Letters need no table: я is 0x3F past А, which gives 0xC0 + 0x3F = 0xFF.
    if (character >= FirstLetter && character <= LastLetter)
        return FirstLetterByte + (character - FirstLetter);

    // Ё and ё lie outside that run of letters, so they are found here: ё is at index 56 and
    // becomes 0xB8.
    const auto* sign = std::ranges::find(Signs, character);
    return sign == Signs.end() ? '?' : FirstSignByte + static_cast<unsigned>(sign - Signs.begin());
}

char32_t ToCharacter(unsigned char byte)
{
    if (byte < FirstSignByte)
        return byte;
    return byte < FirstLetterByte ? Signs[byte - FirstSignByte] : FirstLetter + (byte - FirstLetterByte);
}

} // namespace

std::string Encode(std::string_view utf8)
{
    std::string bytes;
    for (const char32_t character : Text::DecodeUtf8(utf8))
        bytes.push_back(static_cast<char>(ToByte(character)));
    return bytes;
}

std::string Decode(std::string_view bytes)
{
    std::string utf8;
    for (const char byte : bytes)
        Text::AppendUtf8(utf8, ToCharacter(static_cast<unsigned char>(byte)));
    return utf8;
}

} // namespace Quarro::Network::CodePage1251
