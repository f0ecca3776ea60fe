#pragma once

#include "client/vehicles/ships/input/InputProvider.h"

namespace Brinecraft::Keelworks::ShipController {

/// A source of a ship's controls. The ship that the local player drives adds up the answers of all of them.
class ShipInputProvider : public Common::Input::InputProvider {
public:
    // From -1 to 1.
    virtual float Steering() const { return 0.0f; }
    virtual float Throttle() const { return 0.0f; }
    virtual float Throttle2() const { return 0.0f; }
    virtual float Throttle3() const { return 0.0f; }
    virtual float Throttle4() const { return 0.0f; }
    virtual float SternThruster() const { return 0.0f; }
    virtual float BowThruster() const { return 0.0f; }
    virtual float SubmarineDepth() const { return 0.0f; }

    // Whether it was asked for in this frame.
    virtual bool EngineStartStop() const { return false; }
    virtual bool Anchor() const { return false; }
};

/// For the named axes, of which none is a ship's: it answers as at rest.
class InputManagerShipInputProvider final : public ShipInputProvider {};

} // namespace Brinecraft::Keelworks::ShipController
