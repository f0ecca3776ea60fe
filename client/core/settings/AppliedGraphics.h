#pragma once

#include "client/core/settings/SettingValues.h"

namespace Quarro {

/// Sets the renderer and the main camera, as far as they are there, to what the player has chosen.
void ApplyGraphics(const SettingValues& values);

} // namespace Quarro
