/*
 * Loads recorded JSON samples from the source tree and converts between bytes and hex text for the
 * transport tests.
 */
#include "tests/transport/Samples.h"

#include "engine/base/Text.h"
#include "tests/support/Paths.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quarro::Testing {

Json LoadWireSample(std::string_view name)
{
    return Json::parse(std::ifstream(SourceFolder() / "tests/transport/data" / name));
}

Transport::Bytes FromHex(std::string_view hex)
{
    const std::string digits = Text::ReplaceAll(hex, " ", "");
    Transport::Bytes bytes;
    // Each pair of digits makes one byte, so "84 09" gives 0x84 and 0x09. An odd last digit
    // becomes a byte of its own.
    for (std::size_t index = 0; index < digits.size(); index += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(index, 2), nullptr, 16)));
    return bytes;
}

std::string ToHex(Transport::ByteView bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

} // namespace Quarro::Testing
