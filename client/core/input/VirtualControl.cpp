/*
 * Gathers a touchpad's movement and a button's edges in a slot for the next frame, which `Reset`
 * moves to the slot that readers see, so it must run once a frame. A button's held state and a
 * joystick's position are live.
 */
#include "client/core/input/VirtualControl.h"

#include <utility>

namespace Quarro {

float VirtualAxis::GetAxis(std::string_view name) const
{
    if (!m_Pressed)
        return 0.0f;
    return name == m_HorizontalInputName ? m_Delta.x : m_Delta.y;
}

void VirtualAxis::SetPressed(bool pressed)
{
    // Only a change of state clears the delta, so a repeated touch start keeps it.
    if (std::exchange(m_Pressed, pressed) != pressed)
        m_Delta = Vec2();
}

void VirtualTouchpad::Reset()
{
    m_Delta = std::exchange(m_NextDelta, Vec2());
}

void VirtualButton::OnTouchStart()
{
    if (!std::exchange(m_Pressed, true))
        m_NextFrame.WentDown = true;
}

void VirtualButton::OnTouchEnd()
{
    if (std::exchange(m_Pressed, false))
        m_NextFrame.WentUp = true;
}

void VirtualButton::Reset()
{
    m_ThisFrame = std::exchange(m_NextFrame, {});
}

bool VirtualButton::GetButton(InputBase::ButtonAction action) const
{
    switch (action) {
    case InputBase::ButtonAction::GetButton:
        return m_Pressed;
    case InputBase::ButtonAction::GetButtonDown:
        return m_ThisFrame.WentDown;
    case InputBase::ButtonAction::GetButtonUp:
        return m_ThisFrame.WentUp;
    }
    return false;
}

} // namespace Quarro
