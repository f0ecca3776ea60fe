#pragma once

#include "engine/async/Task.h"

#include <string>

/// The files that say where the static city stands.
namespace Quarro::Placements {

/// Hands every object and water area of the named file to the stream. Throws when the file is missing or an entry lacks
/// a key; what was handed over before stays.
Task<void> LoadFile(std::string path);

} // namespace Quarro::Placements
