#pragma once

namespace Quarro {

/// A global icon stays at the radar's edge when it is out of range; a local one goes.
enum class MapIconStyle : int { Local = 0, Global = 1, LocalCheckpoint = 2, GlobalCheckpoint = 3 };

} // namespace Quarro
