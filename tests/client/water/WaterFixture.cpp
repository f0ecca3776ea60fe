/*
 * Builds the shared scene for the water tests: the objects that serve buoyancy, water heights and
 * ship input, and one large still sea. Further waters are made the same way, as a trigger box with
 * a water surface on it, and boats are launched with a few frames to become ready.
 */
#include "tests/client/water/WaterFixture.h"

#include "client/vehicles/buoyancy/BuoyancySettings.h"
#include "client/vehicles/ships/input/InputSystemShipInputProvider.h"
#include "client/world/water/SurfaceWaterDataProvider.h"
#include "engine/physics/BoxCollider.h"

namespace Quarro::Testing {

WaterFixture::WaterFixture()
{
    SceneObject& systems = SceneObject::Create("Water Systems");
    systems.AddComponent<Physics::Buoyancy::BuoyancySettings>();
    systems.AddComponent<Brinecraft::Keelworks::WaterData::SurfaceWaterDataProvider>();
    systems.AddComponent<Brinecraft::Keelworks::ShipController::InputSystemShipInputProvider>();
    m_Sea = &AddWater(OpenSea, 2000.0f);
}

WaterArea& WaterFixture::AddWater(Vec3 center, float side, float waveHeight)
{
    constexpr float Margin = 1.0f;

    SceneObject& object = SceneObject::Create("Water");
    object.SetLayer(Layer::Water);
    object.SetPosition(center);
    auto& volume = object.AddComponent<BoxCollider>();
    // The box reaches 1 m beyond the surface and the ground. For a surface at 9 it is centred 4.5
    // lower and is 11 high, so it spans -1 to 10.
    volume.SetCenter(Axis::Down * (center.y / 2.0f));
    volume.SetSize({side, center.y + 2.0f * Margin, side});
    volume.SetTrigger(true);
    return object.AddComponent<WaterArea>(volume, center,
                                          WaterShape{.Size = Vec2(side), .CornerWaveHeights = Vec4(waveHeight)});
}

WaterFixture::Boat& WaterFixture::Launch(const Sandbox::FleetVehicle& model, Vec3 place)
{
    Boat& boat = Spawn<Boat>(model, place);
    RunFrames(3);
    return boat;
}

} // namespace Quarro::Testing
