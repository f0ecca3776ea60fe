/*
 * Sets the cursor's lock and visibility, then gives gameplay input the opposite state, whatever
 * the lock mode.
 */
#include "client/core/input/Cursor.h"

#include "client/core/input/MainControls.h"

namespace Quarro::Cursor {

void ChangeVisible(bool visible, CursorLock lockMode)
{
    Window::Get().SetCursorLock(lockMode);
    Window::Get().SetCursorVisible(visible);
    MainControls::Get().SetGameplayEnabled(!visible);
}

} // namespace Quarro::Cursor
