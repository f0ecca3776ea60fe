#pragma once

#include "client/network/protocol/ScriptingEvent.h"
#include "engine/base/Json.h"

#include <string>
#include <variant>
#include <vector>

/// Calls a function of the server's game scripts. The first argument is the function's name.
///
/// Only `ExecutePublic` is sent. A call without a name, or with an integer that 32 signed bits cannot hold, throws and
/// sends nothing. An argument that the protocol has no tag for is left out.
namespace Quarro::Network::Scripting {

/// Every narrower integer converts to the one here.
using Argument = std::variant<std::monostate, std::string, bool, std::int64_t, float>;

/// For the game's own calls.
void SendEvent(ScriptingEvent eventID, const std::vector<Argument>& args);
/// For the page's calls: `args` is a JSON array.
void SendEvent(int eventID, const Json& args);

} // namespace Quarro::Network::Scripting
