#pragma once

#include "engine/base/Json.h"
#include "transport/Bytes.h"

#include <string>
#include <string_view>

namespace Quarro::Testing {

/// One of the measurements of the wire in tests/transport/data.
Json LoadWireSample(std::string_view name);

/// Blanks may separate the bytes.
Transport::Bytes FromHex(std::string_view hex);
std::string ToHex(Transport::ByteView bytes);

} // namespace Quarro::Testing
