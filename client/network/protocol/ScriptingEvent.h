#pragma once

#include <cstdint>

namespace Quarro::Network {

/// What a `RPC_CustomType::ScriptingEvent` asks for. The client sends the first and receives the others.
enum class ScriptingEvent : std::int32_t {
    ExecutePublic = 0,
    ExecuteJavaScript = 2,
    ShowInterface = 4,
    HideInterface = 5,
};

} // namespace Quarro::Network
