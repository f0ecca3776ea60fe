#pragma once

#include "engine/scene/Component.h"

namespace Quarro::Vehicles {

class WheelPhysics;

/// A wheel of a vehicle as its effects see it. It brings its own `WheelPhysics`.
class VehicleWheel final : public Component {
public:
    WheelPhysics& Physics() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<WheelPhysics> m_Physics;
};

} // namespace Quarro::Vehicles
