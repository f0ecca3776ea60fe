#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <string>

namespace Quarro {
class SceneObject;
}

namespace Brinecraft::Keelworks::ShipController {

class AdvancedShipController;

/// Turns an object with the ship's steering. It exerts no force: the engines that are mounted on that object steer.
class Rudder {
public:
    std::string name = "Rudder";
    /// Without one it does nothing.
    Quarro::Handle<Quarro::SceneObject> rudderTransform;
    /// Degrees, and degrees per second.
    float maxAngle = 45.0f;
    float rotationSpeed = 20.0f;
    Quarro::Vec3 localRotationAxis = Quarro::Axis::Up;
    float Angle = 0.0f;

    float AnglePercent() const { return Angle / maxAngle; }

    /// The ship owns the rudder.
    void Initialize(AdvancedShipController& sc) { _sc = &sc; }
    /// One physics step.
    void Update();

private:
    AdvancedShipController* _sc = nullptr;
};

} // namespace Brinecraft::Keelworks::ShipController
