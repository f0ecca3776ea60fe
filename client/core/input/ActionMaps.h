/*
 * Gives typed access to the actions of each input map, and an interface through which a receiver
 * hears them. The constructors in ActionMaps.cpp register the actions in a fixed order, and each
 * accessor returns the one at its index. AddCallbacks, from the shared base, then subscribes a
 * receiver to every registered action. Receivers are held as plain pointers, so one must be
 * removed before it is destroyed.
 */
#pragma once

#include "client/core/input/ActionMapWrapper.h"

// The four maps of `MainControls`, each with the interface of a receiver that wants all its notices.

namespace Quarro {

// Each method is called when its action starts, performs and cancels, so an implementation that
// cares about the phase must find it out from the action. All are pure, so a receiver needs a body
// even for the ones it ignores.
class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnF6(const InputAction& action) = 0;
    virtual void OnF7(const InputAction& action) = 0;
    virtual void OnEscape(const InputAction& action) = 0;
    virtual void OnZoom(const InputAction& action) = 0;
};

class UIActions : public ActionMapWrapper<IUIActions> {
public:
    explicit UIActions(InputActionMap& map);

    // The index is the place of the Wrap call in the constructor: Zoom is wrapped fourth and so is
    // 3. ActionAt does not check the range.
    InputAction& F6() const { return ActionAt(0); }
    InputAction& F7() const { return ActionAt(1); }
    InputAction& Escape() const { return ActionAt(2); }
    InputAction& Zoom() const { return ActionAt(3); }
};

class IMainActions {
public:
    virtual ~IMainActions() = default;
    virtual void OnLook(const InputAction& action) = 0;
    virtual void OnAction(const InputAction& action) = 0;
    virtual void OnFire(const InputAction& action) = 0;
    virtual void OnAim(const InputAction& action) = 0;
    virtual void OnMoveX(const InputAction& action) = 0;
};

// SetCallbacks(nullptr), from the base, leaves the map without receivers.
class MainActions : public ActionMapWrapper<IMainActions> {
public:
    explicit MainActions(InputActionMap& map);

    // The action belongs to the map, so neither this reference nor the view may outlive it.
    InputAction& Look() const { return ActionAt(0); }
    InputAction& Action() const { return ActionAt(1); }
    InputAction& Fire() const { return ActionAt(2); }
    InputAction& Aim() const { return ActionAt(3); }
    InputAction& MoveX() const { return ActionAt(4); }
};

// Shares OnMoveY and OnJump with IOnFootActions. A class that implements both interfaces has one
// override for the two, and must compare the action to know which map it came from.
class IVehicleActions {
public:
    virtual ~IVehicleActions() = default;
    virtual void OnBeep(const InputAction& action) = 0;
    virtual void OnMoveY(const InputAction& action) = 0;
    virtual void OnHandbrake(const InputAction& action) = 0;
    virtual void OnGas(const InputAction& action) = 0;
    virtual void OnBrake(const InputAction& action) = 0;
    virtual void OnJump(const InputAction& action) = 0;
};

class VehicleActions : public ActionMapWrapper<IVehicleActions> {
public:
    explicit VehicleActions(InputActionMap& map);

    InputAction& Beep() const { return ActionAt(0); }
    InputAction& MoveY() const { return ActionAt(1); }
    InputAction& Handbrake() const { return ActionAt(2); }
    // Gas and Brake are actions of their own, apart from MoveY.
    InputAction& Gas() const { return ActionAt(3); }
    InputAction& Brake() const { return ActionAt(4); }
    InputAction& Jump() const { return ActionAt(5); }
};

class IOnFootActions {
public:
    virtual ~IOnFootActions() = default;
    virtual void OnSprint(const InputAction& action) = 0;
    virtual void OnMoveY(const InputAction& action) = 0;
    virtual void OnSeatPassenger(const InputAction& action) = 0;
    virtual void OnJump(const InputAction& action) = 0;
    virtual void OnCrouch(const InputAction& action) = 0;
};

class OnFootActions : public ActionMapWrapper<IOnFootActions> {
public:
    explicit OnFootActions(InputActionMap& map);

    InputAction& Sprint() const { return ActionAt(0); }
    // Not the action that VehicleActions::MoveY gives: each view looks the name up in the map it
    // was built with.
    InputAction& MoveY() const { return ActionAt(1); }
    InputAction& SeatPassenger() const { return ActionAt(2); }
    InputAction& Jump() const { return ActionAt(3); }
    InputAction& Crouch() const { return ActionAt(4); }
};

} // namespace Quarro
