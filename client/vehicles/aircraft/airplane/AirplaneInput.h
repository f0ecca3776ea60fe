#pragma once

#include "engine/platform/Key.h"

namespace Quarro::Skyvane {

/// An aeroplane's controls. Nothing is bound to the rudder, the flaps or the three requests.
struct AirplaneInput {
    // -1 to 1: nose up to nose down, right wing down to left wing down, right to left.
    float pitch = 0.0f;
    float roll = 0.0f;
    float yaw = 0.0f;
    /// Which way the lever is being pushed, -1 to 1, and where it stands, 0 to 1.
    float throttle = 0.0f;
    float stickyThrottle = 0.0f;
    /// Notches.
    int flaps = 0;
    /// 0 or 1.
    float brake = 0.0f;

    // Requests that act for as long as they are set.
    bool cameraSwitch = false;
    bool engineCutoff = false;
    bool lightToggle = false;

    int maxFlaps = 3;
    /// How far one call moves a keyboard axis.
    float inputSensitivity = 0.1f;
    /// How far the lever travels in a second.
    float throttleStepSize = 0.1f;
    Key wheelsToggleKey = Key::G;

    /// 0 to 1.
    float FlapsNormalized() const;

    /// Once per frame. Without `useInput` the lever and the brake are let go.
    void Update(bool useInput);
    void ApplyStickyThrottle(float deltaSeconds);
    /// Steps an axis towards the key that is held, or back to 0.
    float ApplyAxisInput(float axisValue, Key positiveKey, Key negativeKey) const;
};

} // namespace Quarro::Skyvane
