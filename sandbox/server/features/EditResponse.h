#pragma once

#include <cstdint>

namespace Quarro::Sandbox::Server {

/// Why a client reports the pose of what it edits.
enum class EditResponse : std::int32_t { Cancel, Save, Update };

} // namespace Quarro::Sandbox::Server
