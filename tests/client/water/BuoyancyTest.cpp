/*
 * Drops cars, a boat and a crate into water and checks how they float, flood and recover, and
 * which water decides the height. A car's buoyancy switches its engine off and changes its body's
 * limits, and both have to be undone once the water is gone. The last test follows the water
 * provider, whose answers depend on which waters are occupied at the moment.
 */
#include "client/vehicles/buoyancy/Buoyancy.h"

#include "client/world/water/SurfaceWaterDataProvider.h"
#include "tests/client/water/WaterFixture.h"

namespace Quarro::Testing {
namespace {

using Brinecraft::Keelworks::WaterData::SurfaceWaterDataProvider;
using Physics::Buoyancy::Buoyancy;

class BuoyancyTest : public WaterFixture {
protected:
    Automobile& DropCarIntoSea()
    {
        Automobile& car = Spawn(Fleet::Saloon, OpenSea + Axis::Up * 2.0f);
        car.SetEngineState(true);
        // The engine is started on purpose: its going out is the sign that the water has taken
        // hold of the car.
        EXPECT_TRUE(RunUntil([&] { return !car.EngineState(); }, 2.0f));
        return car;
    }
};

TEST_F(BuoyancyTest, ACarFloodsBobsForAWhileAndSinks)
{
    Automobile& car = DropCarIntoSea();
    RunSeconds(4.5f);
    EXPECT_NEAR(car.Object().Position().y, SeaLevel, 0.7f);
    EXPECT_EQ(car.Body().MaxAngularVelocity(), 0.5f);

    // The bed lies at 0, so a height under 1.5 means that the car has gone down; it must also have
    // stayed nearly upright on the way.
    ASSERT_TRUE(RunUntil([&] { return car.Object().Position().y < 1.5f; }, 20.0f));
    EXPECT_GT(car.Object().Up().y, 0.8f);
    car.SetEngineState(true);
    RunFrames(6);
    EXPECT_FALSE(car.EngineState());
}

TEST_F(BuoyancyTest, ACarThatIsLiftedOutOrLosesItsWaterIsAsItWasBefore)
{
    // The second rescue destroys the sea, so it has to come last: the drop before it still needs
    // water to fall into.
    const std::vector<std::function<void(Automobile&)>> rescues{
        [](Automobile& car) { car.Start(car.SetPosition({20.0f, 1.0f, 0.0f}, false)); },
        [&](Automobile&) { m_Sea->Object().Destroy(); },
    };
    for (const auto& rescue : rescues) {
        Automobile& car = DropCarIntoSea();
        RunSeconds(1.0f);
        rescue(car);
        RunSeconds(0.5f);
        car.SetEngineState(true);
        RunSeconds(0.5f);

        const Buoyancy& buoyancy = *car.Object().GetComponent<Buoyancy>();
        EXPECT_FALSE(buoyancy.IsEnabled());
        // The displacement must be back at its full value, whatever the flooding had made of it.
        EXPECT_EQ(buoyancy.Displacement, 12.0f);
        EXPECT_GT(car.Body().MaxAngularVelocity(), 0.5f);
        EXPECT_TRUE(car.EngineState());
    }
}

TEST_F(BuoyancyTest, DisplacementGrowsOverTheFirstMetreAndWithTheSpeedOfSinking)
{
    Automobile& car = Spawn(Fleet::Saloon, {20.0f, 0.0f, 0.0f});
    const Buoyancy& buoyancy = *car.Object().GetComponent<Buoyancy>();
    struct Case {
        float Depth;
        float RisingSpeed;
        float Amount;
    };
    // Against a water level of 0, a point 0.3 m down gives 6, half of the 12 found at 3 m. Sinking
    // at 5 m/s raises the amount to 137 at 0.8 m, yet the same speed adds nothing 0.3 m above the
    // water.
    for (const Case& each : {Case{-0.3f, -5, 0}, Case{0.3f, 0, 6}, Case{3, 2, 12}, Case{0.8f, -5, 137}}) {
        car.Body().SetVelocity(Axis::Up * each.RisingSpeed);
        EXPECT_NEAR(buoyancy.CalculateDisplacement(Axis::Down * each.Depth, 0.0f), each.Amount, 1e-3f) << each.Depth;
    }
}

TEST_F(BuoyancyTest, WhereWatersOverlapABoatRidesTheLastEnteredAndTheProviderFollowsWhatIsOccupied)
{
    auto& provider = SurfaceWaterDataProvider::Get();
    EXPECT_EQ(provider.GetWaterHeightSingle(OpenSea), 0.0f) << "nothing is in the sea yet";
    Boat& boat = Launch(Fleet::Dinghy);
    RunSeconds(0.5f);
    WaterArea& lock = AddWater(OpenSea + Axis::Up * 2.0f, 50.0f);
    RunSeconds(8.0f);
    EXPECT_NEAR(boat.Object().Position().y, SeaLevel + 2.0f, 0.3f);
    // The boat has risen clear of the sea.
    EXPECT_THAT(provider.ActiveWaterObjects, testing::ElementsAre(&lock));

    // The crate lands outside the lock, which reaches just 25 m from its middle, and so makes the
    // sea occupied again. The lock must still decide the height where the two overlap.
    AddCrate(OpenSea + Axis::Right * 100.0f);
    RunFrames(6);
    EXPECT_EQ(provider.GetWaterHeightSingle(OpenSea), SeaLevel + 2.0f);
    EXPECT_EQ(provider.GetWaterHeightSingle({}), SeaLevel + 2.0f) << "on land it repeats itself";

    lock.Object().Destroy();
    RunSeconds(10.0f);
    EXPECT_EQ(provider.GetWaterHeightSingle(OpenSea), SeaLevel);
    EXPECT_NEAR(boat.Object().Position().y, SeaLevel, 0.3f);
}

} // namespace
} // namespace Quarro::Testing
