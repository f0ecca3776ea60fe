/*
 * Ties each named action of the four maps to the receiver method that hears it. The order of the
 * Wrap calls matters: the accessors in ActionMaps.h find their actions by position, so a new
 * action belongs at the end unless their indices change too. A name the map lacks makes the
 * constructor throw.
 */
#include "client/core/input/ActionMaps.h"

namespace Quarro {

UIActions::UIActions(InputActionMap& map) : ActionMapWrapper(map)
{
    Wrap("F6", &IUIActions::OnF6);
    Wrap("F7", &IUIActions::OnF7);
    Wrap("Escape", &IUIActions::OnEscape);
    Wrap("Zoom", &IUIActions::OnZoom);
}

MainActions::MainActions(InputActionMap& map) : ActionMapWrapper(map)
{
    Wrap("Look", &IMainActions::OnLook);
    Wrap("Action", &IMainActions::OnAction);
    Wrap("Fire", &IMainActions::OnFire);
    Wrap("Aim", &IMainActions::OnAim);
    Wrap("MoveX", &IMainActions::OnMoveX);
}

VehicleActions::VehicleActions(InputActionMap& map) : ActionMapWrapper(map)
{
    Wrap("Beep", &IVehicleActions::OnBeep);
    Wrap("MoveY", &IVehicleActions::OnMoveY);
    Wrap("Handbrake", &IVehicleActions::OnHandbrake);
    Wrap("Gas", &IVehicleActions::OnGas);
    Wrap("Brake", &IVehicleActions::OnBrake);
    Wrap("Jump", &IVehicleActions::OnJump);
}

OnFootActions::OnFootActions(InputActionMap& map) : ActionMapWrapper(map)
{
    Wrap("Sprint", &IOnFootActions::OnSprint);
    Wrap("MoveY", &IOnFootActions::OnMoveY);
    // The name must match the map's, space included. Code that uses SeatPassenger() goes by index
    // 2 instead.
    Wrap("Seat Passenger", &IOnFootActions::OnSeatPassenger);
    Wrap("Jump", &IOnFootActions::OnJump);
    Wrap("Crouch", &IOnFootActions::OnCrouch);
}

} // namespace Quarro
