/*
 * Declares the game's input actions as a JSON table and switches its gameplay maps together. The
 * constructor looks up the four maps by name, so the names in the table, the constructor and the
 * scheme getters must agree. Enabling and suspending are separate switches over `Main`, `OnFoot`
 * and `Vehicle`; neither touches `UI`. The suspended flag is also what `DeviceInput::Source` asks,
 * and the event carries the change to `StandaloneInput`.
 */
#include "client/core/input/MainControls.h"

#include "client/core/input/DeltaTimeScaleProcessor.h"
#include "engine/input/InputDevices.h"

namespace Quarro {

namespace {

// An action is a name that code reads, and a binding ties a control path to it; the action `F6`
// has two, the F6 and T keys. A `1DAxis` composite is followed directly by its parts, so A and D
// give `MoveX` its two directions. One key may serve several actions: Space is `Handbrake` in
// `Vehicle` and `Sprint` in `OnFoot`, and W feeds both `Gas` and `MoveY` in `Vehicle`. `Look` runs
// through `DeltaTimeScale` and `ScaleVector2`: a delta of 5 in a frame of 0.01 seconds becomes 500
// per second, then 50.
constexpr std::string_view ActionTable = R"json({
"name": "Main",
"maps": [
    {"name": "UI",
     "actions": [
        {"name": "F6", "type": "Button"},
        {"name": "F7", "type": "Button"},
        {"name": "Escape", "type": "Button"},
        {"name": "Zoom", "type": "Value"}],
     "bindings": [
        {"action": "F6", "path": "<Keyboard>/f6", "groups": "Keyboard&Mouse"},
        {"action": "F6", "path": "<Keyboard>/t", "groups": "Keyboard&Mouse"},
        {"action": "Escape", "path": "<Keyboard>/escape", "groups": "Keyboard&Mouse"},
        {"action": "F7", "path": "<Keyboard>/f7", "groups": "Keyboard&Mouse"},
        {"action": "Zoom", "path": "<Mouse>/scroll/y"}]},

    {"name": "Main",
     "actions": [
        {"name": "Look", "type": "Value", "processors": "DeltaTimeScale,ScaleVector2(x=0.1,y=0.1)"},
        {"name": "Action", "type": "Button"},
        {"name": "Fire", "type": "Button"},
        {"name": "Aim", "type": "Button"},
        {"name": "MoveX", "type": "Value"}],
     "bindings": [
        {"action": "Look", "path": "<Mouse>/delta", "groups": "Keyboard&Mouse"},
        {"action": "Action", "path": "<Keyboard>/f"},
        {"action": "Fire", "path": "<Mouse>/leftButton"},
        {"action": "Aim", "path": "<Mouse>/rightButton"},
        {"action": "MoveX", "name": "Keyboard", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Keyboard>/a", "isPartOfComposite": true},
            {"name": "positive", "path": "<Keyboard>/d", "isPartOfComposite": true},
        {"action": "MoveX", "name": "Stick", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Gamepad>/leftStick/left", "isPartOfComposite": true},
            {"name": "positive", "path": "<Gamepad>/leftStick/right", "isPartOfComposite": true}]},

    {"name": "Vehicle",
     "actions": [
        {"name": "Beep", "type": "Button"},
        {"name": "MoveY", "type": "Value"},
        {"name": "Handbrake", "type": "Button"},
        {"name": "Gas", "type": "Button"},
        {"name": "Brake", "type": "Button"},
        {"name": "Jump", "type": "Button"}],
     "bindings": [
        {"action": "Beep", "path": "<Keyboard>/h"},
        {"action": "Handbrake", "path": "<Keyboard>/space"},
        {"action": "Jump", "path": "<Keyboard>/leftCtrl"},
        {"action": "Gas", "path": "<Keyboard>/w"},
        {"action": "Brake", "path": "<Keyboard>/s"},
        {"action": "MoveY", "name": "Keyboard", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Keyboard>/s", "isPartOfComposite": true},
            {"name": "positive", "path": "<Keyboard>/w", "isPartOfComposite": true}]},

    {"name": "OnFoot",
     "actions": [
        {"name": "Sprint", "type": "Button"},
        {"name": "MoveY", "type": "Value"},
        {"name": "Seat Passenger", "type": "Button"},
        {"name": "Jump", "type": "Button"},
        {"name": "Crouch", "type": "Button"}],
     "bindings": [
        {"action": "Sprint", "path": "<Keyboard>/space"},
        {"action": "Seat Passenger", "path": "<Keyboard>/g"},
        {"action": "Jump", "path": "<Keyboard>/leftShift"},
        {"action": "Crouch", "path": "<Keyboard>/c"},
        {"action": "MoveY", "name": "Keyboard", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Keyboard>/s", "isPartOfComposite": true},
            {"name": "positive", "path": "<Keyboard>/w", "isPartOfComposite": true},
        {"action": "MoveY", "name": "Stick", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Gamepad>/leftStick/down", "isPartOfComposite": true},
            {"name": "positive", "path": "<Gamepad>/leftStick/up", "isPartOfComposite": true}]}],

"controlSchemes": [
    {"name": "Keyboard&Mouse", "bindingGroup": "Keyboard&Mouse", "devices": ["<Keyboard>", "<Mouse>"]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": ["<Gamepad>"]},
    {"name": "Touch", "bindingGroup": "Touch", "devices": ["<Touchscreen>"]},
    {"name": "Joystick", "bindingGroup": "Joystick", "devices": ["<Joystick>"]},
    {"name": "XR", "bindingGroup": "XR", "devices": ["<XRController>"]}]
})json";

} // namespace

// `m_Asset` is declared before the maps and so is built first, which the lookups need. The key
// `DeltaTimeScale` must match the processor named in the `Look` action, as that is how the table
// reaches `DeltaTimeScaleProcessor::Process`.
MainControls::MainControls()
    : m_Asset(InputDevices::Get(), ActionTable, {{"DeltaTimeScale", DeltaTimeScaleProcessor::Process}}),
      m_UI(m_Asset.Map("UI")),
      m_Main(m_Asset.Map("Main")),
      m_Vehicle(m_Asset.Map("Vehicle")),
      m_OnFoot(m_Asset.Map("OnFoot"))
{}

void MainControls::SetGameplayEnabled(bool enabled)
{
    // `OnFoot` and `Vehicle` go on and off together here, although they share action names such as
    // `MoveY` and `Jump`. The suspended flag is left as it is.
    for (InputActionMap* map : {&m_Main.Get(), &m_OnFoot.Get(), &m_Vehicle.Get()}) {
        if (enabled)
            map->Enable();
        else
            map->Disable();
    }
}

void MainControls::SetGameplaySuspended(bool suspended)
{
    // Set before the event is raised, so a subscriber that asks `IsGameplaySuspended` gets the new
    // value.
    m_IsGameplaySuspended = suspended;
    for (InputActionMap* map : {&m_Main.Get(), &m_OnFoot.Get(), &m_Vehicle.Get()})
        map->SetSuspended(suspended);
    // Raised even when the value did not change, so subscribers must bear a repeat.
    OnGameplaySuspended.Raise(suspended);
}

} // namespace Quarro
