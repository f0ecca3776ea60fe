#pragma once

#include "client/vehicles/ships/input/ShipInputProvider.h"
#include "engine/base/Event.h"
#include "engine/input/InputActionAsset.h"

#include <string_view>

namespace Brinecraft::Keelworks::ShipController {

/// A ship's controls on the keyboard and the gamepad, and so on the on-screen controls that stand in for those.
/// They rest whenever those of other vehicles do, as while the player types, and a key typed into the page stays the
/// page's until it is released. Make it after the `MainControls`.
class InputSystemShipInputProvider final : public ShipInputProvider {
public:
    InputSystemShipInputProvider();

    float Steering() const override { return ValueOf("Steering"); }
    float Throttle() const override { return ValueOf("Throttle"); }
    float Throttle2() const override { return ValueOf("Throttle2"); }
    float Throttle3() const override { return ValueOf("Throttle3"); }
    float Throttle4() const override { return ValueOf("Throttle4"); }
    float SternThruster() const override { return ValueOf("SternThruster"); }
    float BowThruster() const override { return ValueOf("BowThruster"); }
    float SubmarineDepth() const override { return ValueOf("SubmarineDepth"); }
    bool EngineStartStop() const override { return WasPressed("EngineStartStop"); }
    bool Anchor() const override { return WasPressed("Anchor"); }

private:
    float ValueOf(std::string_view action) const;
    bool WasPressed(std::string_view action) const;

    Quarro::InputActionAsset _actions;
    Quarro::InputActionMap& _shipControls;
    Quarro::Subscription _suspension;
};

} // namespace Brinecraft::Keelworks::ShipController
