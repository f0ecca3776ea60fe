#pragma once

#include "client/vehicles/boats/Boat.h"
#include "client/world/water/WaterArea.h"
#include "tests/client/players/RigFixture.h"

namespace Quarro::Testing {

/// The rig's level ground as the bed of a still sea, which lies north of the origin. The player starts on dry land.
class WaterFixture : public RigFixture {
protected:
    using Boat = Vehicles::Controllers::Boat;

    static constexpr float SeaLevel = 9.0f;
    /// A kilometre from any shore.
    static constexpr Vec3 OpenSea{0.0f, SeaLevel, 1100.0f};

    WaterFixture();

    /// A square of water that reaches down to the ground.
    static WaterArea& AddWater(Vec3 center, float side, float waveHeight = 0.0f);
    /// Waits until it has been fitted out.
    Boat& Launch(const Sandbox::FleetVehicle& model, Vec3 place = OpenSea);

    Handle<WaterArea> m_Sea;
};

} // namespace Quarro::Testing
