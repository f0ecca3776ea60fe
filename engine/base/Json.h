#pragma once

#include "engine/base/JsonObject.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Quarro {

/// Objects keep their members in document order, and a large one reads in a time in proportion to its size. Include
/// <nlohmann/json.hpp> where values are read or built.
using Json = nlohmann::basic_json<JsonObject>;

/// Throws on text that is not JSON, or is nested too deeply to be walked safely.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);

/// On one line unless `indent` is given. Malformed UTF-8 is written as U+FFFD.
std::string DumpJson(const Json& value, int indent = -1);

} // namespace Quarro
