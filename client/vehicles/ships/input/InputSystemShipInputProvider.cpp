/*
 * Declares a ship's actions and their keys as a table, enables them as a map of their own, and
 * reads them by name for the getters. Two things hold the controls at rest. The map itself is
 * suspended and resumed by an event from the main controls, and each read also checks whether the
 * vehicle controls are enabled, which this map would not notice by itself.
 */
#include "client/vehicles/ships/input/InputSystemShipInputProvider.h"

#include "client/core/input/MainControls.h"
#include "engine/input/InputDevices.h"

namespace Brinecraft::Keelworks::ShipController {

using namespace Quarro;

namespace {

// The action names are looked up as text by the getters, so a name has to be changed in both
// places. The parts of a composite name no action and belong to the composite above them, so their
// order counts. For steering, a pulls below zero and d above it.
constexpr std::string_view ActionTable = R"json({
"maps": [
    {"name": "ShipControls",
     "actions": [
        {"name": "Steering", "type": "Value"},
        {"name": "Throttle", "type": "Value"},
        {"name": "Throttle2", "type": "Value"},
        {"name": "Throttle3", "type": "Value"},
        {"name": "Throttle4", "type": "Value"},
        {"name": "SternThruster", "type": "Value"},
        {"name": "BowThruster", "type": "Value"},
        {"name": "SubmarineDepth", "type": "Value"},
        {"name": "EngineStartStop", "type": "Button"},
        {"name": "Anchor", "type": "Button"}],
     "bindings": [
        {"action": "Steering", "name": "Keyboard", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Keyboard>/a", "isPartOfComposite": true},
            {"name": "positive", "path": "<Keyboard>/d", "isPartOfComposite": true},
        {"action": "Steering", "name": "Stick", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Gamepad>/leftStick/left", "isPartOfComposite": true},
            {"name": "positive", "path": "<Gamepad>/leftStick/right", "isPartOfComposite": true},
        {"action": "Throttle", "name": "Keyboard", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Keyboard>/s", "isPartOfComposite": true},
            {"name": "positive", "path": "<Keyboard>/w", "isPartOfComposite": true},
        {"action": "Throttle", "name": "Triggers", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Gamepad>/leftTrigger", "isPartOfComposite": true},
            {"name": "positive", "path": "<Gamepad>/rightTrigger", "isPartOfComposite": true},
        {"action": "SternThruster", "name": "Keyboard", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Keyboard>/z", "isPartOfComposite": true},
            {"name": "positive", "path": "<Keyboard>/c", "isPartOfComposite": true},
        {"action": "BowThruster", "name": "Keyboard", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Keyboard>/q", "isPartOfComposite": true},
            {"name": "positive", "path": "<Keyboard>/e", "isPartOfComposite": true},
        {"action": "SubmarineDepth", "name": "Keyboard", "path": "1DAxis", "isComposite": true},
            {"name": "negative", "path": "<Keyboard>/k", "isPartOfComposite": true},
            {"name": "positive", "path": "<Keyboard>/i", "isPartOfComposite": true},
        {"action": "EngineStartStop", "path": "<Keyboard>/e"},
        {"action": "Anchor", "path": "<Keyboard>/t"}]}]
})json";

// Asked at each read rather than stored, so a change in the vehicle controls takes effect at the
// next read.
bool IsAtRest()
{
    MainControls& controls = MainControls::Get();
    return controls.IsGameplaySuspended() || !controls.Vehicle().IsEnabled();
}

} // namespace

// `_shipControls` is a reference obtained from `_actions`, so `_actions` has to stay declared
// before it.
InputSystemShipInputProvider::InputSystemShipInputProvider()
    : _actions(InputDevices::Get(), ActionTable), _shipControls(_actions.Map("ShipControls"))
{
    _shipControls.Enable();
    MainControls& controls = MainControls::Get();
    // Play may already be suspended when this is made, so the present state is applied before
    // changes are followed.
    _shipControls.SetSuspended(controls.IsGameplaySuspended());
    // The callback uses `this`, so the subscription is held as a member. Declared last, it is
    // destroyed before the map that the callback touches.
    _suspension =
        controls.OnGameplaySuspended.Subscribe([this](bool suspended) { _shipControls.SetSuspended(suspended); });
}

float InputSystemShipInputProvider::ValueOf(std::string_view action) const
{
    // At rest an axis reads as centred, even while its key is still held.
    return IsAtRest() ? 0.0f : _shipControls.Action(action).ReadFloat();
}

bool InputSystemShipInputProvider::WasPressed(std::string_view action) const
{
    // A press made at rest is dropped and not saved for later, because it counts only in its own
    // frame.
    return !IsAtRest() && _shipControls.Action(action).WasPressedThisFrame();
}

} // namespace Brinecraft::Keelworks::ShipController
