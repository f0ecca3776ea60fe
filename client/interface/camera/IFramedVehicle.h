#pragma once

namespace Quarro {

/// Lengths are metres.
struct VehicleFraming {
    /// With whatever it tows.
    float Length = 0.0f;
    float Height = 0.0f;
    /// Speed widens the view only for the player at the wheel.
    bool IsDrivenByLocalPlayer = false;
};

/// What a camera target adds to be followed in `CameraMode::Vehicle`.
class IFramedVehicle {
public:
    virtual VehicleFraming Framing() const = 0;

protected:
    ~IFramedVehicle() = default;
};

} // namespace Quarro
