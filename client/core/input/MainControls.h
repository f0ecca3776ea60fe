#pragma once

#include "client/core/input/ActionMaps.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/input/InputActionAsset.h"

namespace Quarro {

/// The game's table of input actions. Its maps start disabled. Make it after the `InputDevices`.
class MainControls : public Service<MainControls> {
public:
    MainControls();

    UIActions& UI() { return m_UI; }
    MainActions& Main() { return m_Main; }
    VehicleActions& Vehicle() { return m_Vehicle; }
    OnFootActions& OnFoot() { return m_OnFoot; }

    /// The whole table: searching it, listing its actions and narrowing its bindings.
    InputActionAsset& Asset() { return m_Asset; }
    void Enable() { m_Asset.Enable(); }
    void Disable() { m_Asset.Disable(); }

    /// Switches the three maps that play the game, which is all but `UI`.
    void SetGameplayEnabled(bool enabled);
    /// Silences the same three while the player types, whether they are enabled or not.
    void SetGameplaySuspended(bool suspended);
    bool IsGameplaySuspended() const { return m_IsGameplaySuspended; }
    /// Raised after each `SetGameplaySuspended`, for the readers of the keys that have maps of their own.
    Event<bool> OnGameplaySuspended;

    const ControlScheme& KeyboardMouseScheme() const { return m_Asset.Scheme("Keyboard&Mouse"); }
    const ControlScheme& GamepadScheme() const { return m_Asset.Scheme("Gamepad"); }
    const ControlScheme& TouchScheme() const { return m_Asset.Scheme("Touch"); }
    const ControlScheme& JoystickScheme() const { return m_Asset.Scheme("Joystick"); }
    const ControlScheme& XRScheme() const { return m_Asset.Scheme("XR"); }

private:
    InputActionAsset m_Asset;
    UIActions m_UI;
    MainActions m_Main;
    VehicleActions m_Vehicle;
    OnFootActions m_OnFoot;
    bool m_IsGameplaySuspended = false;
};

} // namespace Quarro
