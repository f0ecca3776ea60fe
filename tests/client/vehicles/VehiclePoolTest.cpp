/*
 * Follows vehicles through the pool from the server's request to their removal, including the ways
 * in which that can fail. Messages, waits and model loads are made to overlap on purpose, because
 * a vehicle has an id some time before it is built. Ids are handed out by the fixture in order
 * from 1, so a test can address a vehicle before it exists. Some tests edit the shared
 * definitions, and those edits act on vehicles created afterwards.
 */
#include "client/core/Game.h"
#include "client/core/pools/EntitiesDatabase.h"
#include "client/vehicles/parts/VehicleBonnet.h"
#include "client/vehicles/parts/VehicleBoot.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "tests/client/vehicles/VehicleFixture.h"

namespace Quarro::Testing {
namespace {

using Network::RPC_Type;

class VehiclePoolTest : public VehicleFixture {
protected:
    void ReceiveParams(std::uint16_t id, std::uint8_t engine, std::uint8_t doors, std::uint8_t boot)
    {
        // The arguments go out in this order, with fixed values in the places that the tests do
        // not vary.
        constexpr std::uint8_t Off = 0;
        Receive(RPC_Type::SetVehicleParamsEx, id, engine, Off, std::uint8_t{1}, doors, Off, boot);
    }

    /// Appends what the wait gives.
    static Routine Await(int id, bool onlyCreated, std::vector<int>* results)
    {
        // The results are reached through a pointer, so the vector must outlive the routine;
        // callers declare it before the scope that runs the waits. A wait that ends without a
        // vehicle is noted as the negative id.
        const auto vehicle = co_await Pools::Vehicles().GetWait(id, onlyCreated);
        results->push_back(vehicle ? vehicle->ID : -id);
    }

    static Definitions::VehicleDefinition& DefinitionOf(const Sandbox::FleetVehicle& model)
    {
        // Gives the database's own entry, not a copy, so tests can spoil it. The model must have a
        // vehicle definition, as the pointer is not checked.
        return *Definitions::DefinitionDatabase::Get<Definitions::VehicleDefinition>(model.Id);
    }
};

TEST_F(VehiclePoolTest, WhatTheServerSetsBeforeAVehicleIsBuiltIsAppliedOnce)
{
    // Meant for the second car below, which must come up with its engine off because the reset
    // lies in between.
    ReceiveParams(2, 1, 1, 0);
    Game::Reset();
    // An engine value of 255 counts as on.
    ReceiveParams(1, 255, 1, 1);
    const Automobile& car = Spawn(Fleet::Saloon, Axis::Down * 0.4f);
    EXPECT_TRUE(car.EngineState() && car.IsDoorsLocked && car.Boot->IsOpen());
    EXPECT_FALSE(car.Bonnet->IsOpen());
    EXPECT_EQ(car.Health, 1000.0f);
    EXPECT_NEAR(car.Object().Position().y, Fleet::Saloon.OriginHeight, 0.1f) << "it is lifted out of the ground";
    EXPECT_FALSE(Spawn(Fleet::Saloon, Axis::Right * 9.0f).EngineState()) << "a reset forgets";

    // Now the car exists, so the changes act on it directly. The second message unlocks the doors
    // that the first one locks.
    ReceiveParams(1, 0, 1, 1);
    Receive(RPC_Type::SetVehicleParamsForPlayer, car.ID, std::uint8_t{1}, std::uint8_t{0});
    Receive(RPC_Type::SetVehiclePos, car.ID, Vec3(30.0f, 40.0f, 0.8f));
    Receive(RPC_Type::SetVehicleZAngle, car.ID, 90.0f);
    // Not a number, so it must be ignored and leave the 90 degrees standing, which point the car
    // to the left.
    Receive(RPC_Type::SetVehicleZAngle, car.ID, std::nanf(""));
    WaitUntilPlaced(car.ID);
    RunSeconds(2.0f);
    EXPECT_FALSE(car.EngineState() || car.IsDoorsLocked);
    EXPECT_GT(car.Boot->Swing(), 60.0f);
    // The server's second number is depth and its third is height: 30, 40, 0.8 becomes 30, 0.8,
    // 40, and the car then settles at 0.74.
    EXPECT_THAT(car.Object().Position(), IsNear(Vec3(30.0f, 0.74f, 40.0f), 0.1f));
    EXPECT_THAT(car.Object().Forward(), IsNear(Axis::Left, 0.02f));
}

TEST_F(VehiclePoolTest, WaitsEndWithTheVehicleOrAfterTenSecondsOrAtAReset)
{
    std::vector<int> results;
    RoutineScope waits;
    // With true the wait gives up at once if the pool has no such vehicle. With false it waits for
    // one to be created.
    waits.Start(Await(1, true, &results));
    waits.Start(Await(1, false, &results));
    waits.Start(Await(7, false, &results));
    RunSeconds(9.0f);
    Spawn(Fleet::Saloon);
    waits.Start(Await(2, false, &results));
    // More than ten seconds have now passed for vehicle 7 but little more than one for vehicle 2,
    // whose wait is still open.
    RunSeconds(1.1f);
    EXPECT_THAT(results, testing::ElementsAre(-1, 1, -7));

    Game::Reset();
    // This is the second car and takes id 2. The wait for 2 must have ended at the reset, or it
    // would give 2 instead of -2.
    Spawn(Fleet::Saloon);
    EXPECT_THAT(results, testing::ElementsAre(-1, 1, -7, -2));
}

TEST_F(VehiclePoolTest, AWaitDoesNotPassToTheNextVehicleWithItsId)
{
    std::vector<int> results;
    RoutineScope waits;
    // Else the truck may load within its frame and be built before it is replaced.
    WithheldFile truck = m_Content.Withhold(DefinitionOf(Fleet::Truck).PrefabAssetPath);
    const std::uint16_t id = Create(Fleet::Truck);
    waits.Start(Await(id, true, &results));
    // Takes the same id while the truck is still loading, which ends the first wait empty-handed.
    // The truck's file is let go only after this, so a late load must not bring the truck back.
    Pools::Vehicles().Create({.ID = id, .Model = Fleet::Saloon.Id, .Position = Axis::Up});
    truck.Release();
    waits.Start(Await(id, true, &results));
    WaitUntilPlaced(id);
    EXPECT_THAT(results, testing::ElementsAre(-id, id));
}

TEST_F(VehiclePoolTest, AVehicleThatIsRemovedOrCannotBeBuiltLeavesNothingBehind)
{
    const std::size_t objects = Scene::Get().ObjectCount();
    for (int frames = 0; frames < 12; ++frames) {
        const std::uint16_t id = Create(frames % 2 == 0 ? Fleet::Truck : Fleet::Saloon);
        // The condition is never met, so this just lets time pass: one frame more in each round.
        // The removals thus fall on different stages of loading and building.
        static_cast<void>(RunUntil([] { return false; }, FrameSeconds * static_cast<float>(frames)));
        Receive(RPC_Type::WorldVehicleRemove, id);
    }

    // Three ways to fail: a handling that does not exist, a model file that does not exist, and a
    // model that loads but has no vehicle data.
    DefinitionOf(Fleet::Sports).Handling = "lost";
    const std::uint16_t withoutHandling = Create(Fleet::Sports);
    DefinitionOf(Fleet::Quad).PrefabAssetPath = "lost";
    const std::uint16_t withoutModel = Create(Fleet::Quad);
    m_Content.AddTemplate("prop", R"([{"extras": {"components": [{"type": "BoxCollider"}]}}])");
    DefinitionOf(Fleet::Truck).PrefabAssetPath = "prop";
    const std::uint16_t withoutModelData = Create(Fleet::Truck);
    LetStream();

    EXPECT_EQ(m_Log.Count("Could not find handling: lost"), 1);
    // Without handling the vehicle does not even enter the pool, so the items themselves are
    // searched.
    EXPECT_FALSE(Pools::Vehicles().Items().contains(withoutHandling));
    EXPECT_FALSE(Pools::Vehicles().Get(withoutModel));
    EXPECT_FALSE(Pools::Vehicles().Get(withoutModelData));
    EXPECT_EQ(m_Log.Count("Attempt to create an invalid vehicle"), 1);
    EXPECT_THAT(Entities::EntitiesDatabase::WheelPhysics, testing::IsEmpty());
    // Compared with the count taken before the first vehicle, so a single object left behind by
    // any of the attempts fails the test.
    EXPECT_EQ(Scene::Get().ObjectCount(), objects);
}

TEST_F(VehiclePoolTest, AModelWithoutPartsIsAPlainBody)
{
    // A collider and empty vehicle data, with no wheels, doors or seats. Starting the engine and
    // holding the key must cope with that.
    m_Content.AddTemplate("bare",
                          R"([{"extras": {"components": [{"type": "BoxCollider"}, {"type": "VehicleModelData"}]}}])");
    DefinitionOf(Fleet::Saloon).PrefabAssetPath = "bare";
    Automobile& car = Spawn(Fleet::Saloon, Axis::Up * 30.0f);
    TakeWheel(car);
    Press(Key::W);
    // A fall from 30 m takes about two and a half seconds, which leaves time to come to rest.
    RunSeconds(6.0f);
    EXPECT_THAT(car.Object().Position(), IsNear(Axis::Up * 0.5f, 0.3f));
    EXPECT_EQ(car.Physics().Speed(), 0.0f);
}

} // namespace
} // namespace Quarro::Testing
