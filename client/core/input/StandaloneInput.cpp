/*
 * Maps the names that the game asks for to fixed keys, mouse buttons and mouse movement, and
 * answers from `m_Axes`. The constructor needs `InputDevices` and `MainControls` to exist, and
 * from then on the axes follow the suspension of gameplay.
 */
#include "client/core/input/StandaloneInput.h"

#include "client/core/input/MainControls.h"
#include "engine/input/InputDevices.h"

namespace Quarro {

StandaloneInput::StandaloneInput() : m_Axes(InputDevices::Get())
{
    m_Axes.Define("Horizontal", {.Positive = Control::Of(Key::D), .Negative = Control::Of(Key::A)});
    m_Axes.Define("Horizontal", {.Positive = Control::Of(Key::RightArrow), .Negative = Control::Of(Key::LeftArrow)});
    // W and S are an aircraft's throttle, so its pitch is on the arrows alone.
    m_Axes.Define("Vertical", {.Positive = Control::Of(Key::UpArrow), .Negative = Control::Of(Key::DownArrow)});
    m_Axes.Define("Aiming", {Control::Of(MouseButton::Right)});
    m_Axes.Define("Secondary Attack", {Control::Of(Key::F)});
    m_Axes.Define("Crouch", {Control::Of(Key::C)});
    m_Axes.Define("Walk", {Control::Of(Key::LeftAlt)});
    m_Axes.Define("Mouse X", {Control{InputChannel::MouseDeltaX}});
    m_Axes.Define("Mouse Y", {Control{InputChannel::MouseDeltaY}});

    MainControls& controls = MainControls::Get();
    // The event tells of later changes only, so a source made while the player is typing has to
    // read the current state first.
    m_Axes.SetSuspended(controls.IsGameplaySuspended());
    m_Suspension = controls.OnGameplaySuspended.Subscribe([this](bool suspended) { m_Axes.SetSuspended(suspended); });
}

bool StandaloneInput::GetButton(std::string_view name, ButtonAction action) const
{
    switch (action) {
    case ButtonAction::GetButton:
        return m_Axes.IsHeld(name);
    case ButtonAction::GetButtonDown:
        return m_Axes.WentDown(name);
    case ButtonAction::GetButtonUp:
        return m_Axes.WentUp(name);
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

} // namespace Quarro
