/*
 * Checks how spectating loads the world around a vehicle before the camera rig follows it.
 * SetTarget names a vehicle by type and ID, the next frames start the load, and the rig takes the
 * target once that is done. The tests break this chain half way, by calling off the load and by
 * removing the vehicle.
 */
#include "client/world/spectating/Spectate.h"

#include "client/interface/camera/MainCamera.h"
#include "engine/render/Camera.h"
#include "tests/client/vehicles/VehicleFixture.h"

namespace Quarro::Testing {
namespace {

using enum SpectateLoadingStatus;

class SpectateTest : public VehicleFixture {
protected:
    static MainCamera& AddRig()
    {
        SceneObject& camera = SceneObject::Create("Main Camera");
        camera.AddComponent<Camera>();
        return camera.AddComponent<MainCamera>();
    }

    /// Names the car and lets the next frame begin to load around it.
    void Watch(const BaseVehicle& car)
    {
        m_Spectate.SetTarget(SpectateType::Vehicle, car.ID);
        RunFrames();
        // A fatal assertion leaves only this helper, and the calling test runs on.
        ASSERT_EQ(m_Spectate.LoadingStatus(), Loading);
    }

    // Compares addresses, so a new vehicle under an old ID does not pass for the earlier one.
    bool IsFollowed(const BaseVehicle& car) const { return m_Rig.Target() == &car; }

    MainCamera& m_Rig = AddRig();
    Spectate& m_Spectate = Spectate::FindOrAdd();
};

TEST_F(SpectateTest, ALoadCalledOffElsewhereWaitsForTheNextTargetAndOneWhoseTargetWentStartsAgain)
{
    const BaseVehicle& car = Spawn(Fleet::Saloon, {20, 0, 0});
    Watch(car);
    // Takes away the load that spectating waits for. The status stays at Loading until a target is
    // named again, even if it is the same car.
    WorldStream::RemoveTarget(car.Object());
    RunSeconds(1.0f);
    EXPECT_EQ(m_Spectate.LoadingStatus(), Loading);
    EXPECT_FALSE(IsFollowed(car));

    Watch(car);
    EXPECT_TRUE(RunUntil([&] { return IsFollowed(car); }));
    EXPECT_EQ(m_Spectate.LoadingStatus(), Loaded);

    const std::uint16_t id = Create(Fleet::Saloon, {-20, 0, 0});
    const BaseVehicle& other = WaitUntilPlaced(id);
    Watch(other);
    Pools::Vehicles().Remove(id);
    RunFrames(2);
    EXPECT_EQ(m_Spectate.LoadingStatus(), None);
    // The same ID returns and Watch is not called again: spectating still remembers the ID and
    // must start over by itself.
    Pools::Vehicles().Create({.ID = id, .Model = Fleet::Saloon.Id, .Position = {-20, 1, 0}, .Health = 1000.0f});
    const BaseVehicle& again = WaitUntilPlaced(id);
    EXPECT_TRUE(RunUntil([&] { return IsFollowed(again); }));
}

} // namespace
} // namespace Quarro::Testing
