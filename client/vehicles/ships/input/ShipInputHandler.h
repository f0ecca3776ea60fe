#pragma once

#include "engine/base/Math.h"

namespace Brinecraft::Keelworks::ShipController {

struct ShipInputStates {
    /// From -1 to 1; positive is right and ahead.
    float steering = 0.0f;
    float throttle = 0.0f;
    float throttle2 = 0.0f;
    float throttle3 = 0.0f;
    float throttle4 = 0.0f;
    float sternThruster = 0.0f;
    float bowThruster = 0.0f;
    /// From 0 to 1.
    float submarineDepth = 0.0f;
    /// Requests, which stay until the ship's next physics step has acted on them.
    bool engineStartStop = false;
    bool anchor = false;
    bool changeShip = false;
    bool changeCamera = false;
};

/// Where a ship's controls stand. The setters keep each within its range.
class ShipInputHandler {
public:
    ShipInputStates states;

    /// Takes the sum of all providers, except for the further throttles.
    void Update();

    float Steering() const { return states.steering; }
    float Throttle() const { return states.throttle; }
    float Throttle2() const { return states.throttle2; }
    float Throttle3() const { return states.throttle3; }
    float Throttle4() const { return states.throttle4; }
    float SternThruster() const { return states.sternThruster; }
    float BowThruster() const { return states.bowThruster; }
    float SubmarineDepth() const { return states.submarineDepth; }
    bool EngineStartStop() const { return states.engineStartStop; }
    bool Anchor() const { return states.anchor; }

    void SetSteering(float value) { states.steering = ClampAxis(value); }
    void SetThrottle(float value) { states.throttle = ClampAxis(value); }
    void SetThrottle2(float value) { states.throttle2 = ClampAxis(value); }
    void SetThrottle3(float value) { states.throttle3 = ClampAxis(value); }
    void SetThrottle4(float value) { states.throttle4 = ClampAxis(value); }
    void SetSternThruster(float value) { states.sternThruster = ClampAxis(value); }
    void SetBowThruster(float value) { states.bowThruster = ClampAxis(value); }
    void SetSubmarineDepth(float value) { states.submarineDepth = Quarro::Math::Clamp01(value); }
    void SetEngineStartStop(bool requested) { states.engineStartStop = requested; }
    void SetAnchor(bool requested) { states.anchor = requested; }

private:
    static float ClampAxis(float value) { return Quarro::Math::Clamp(value, -1.0f, 1.0f); }
};

} // namespace Brinecraft::Keelworks::ShipController
