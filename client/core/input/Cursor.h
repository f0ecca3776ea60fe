#pragma once

#include "engine/platform/Window.h"

namespace Quarro::Cursor {

/// Shows or hides the cursor. While it shows, the mouse and the keys work the interface and not the game.
void ChangeVisible(bool visible, CursorLock lockMode);

} // namespace Quarro::Cursor
