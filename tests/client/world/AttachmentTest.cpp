/*
 * Checks that attached objects find what they hang on even when it arrives late, is replaced or
 * goes away for a while. One test ties a map object to a vehicle, the other a worn object to a
 * player's body. In both, the request is made before its target is ready, and the test then waits
 * for the object to appear under it in the scene.
 */
#include "client/core/Game.h"
#include "client/core/pools/ObjectPool.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/VehiclePool.h"
#include "client/world/definitions/PedDefinition.h"
#include "engine/assets/JsonAsset.h"
#include "tests/client/players/RigFixture.h"
#include "tests/client/vehicles/VehicleFixture.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using AttachmentTest = VehicleFixture;

TEST_F(AttachmentTest, AnObjectWaitsForItsVehicleRidesOnItAndFindsItAgainWhenItIsMadeAnew)
{
    Define(1, Square, "");
    AddViewer({1000, 0, 0});
    // Both are looked up again at each call, because the vehicle is later remade under the same id
    // and the model may not have loaded yet. The object itself must already be in the pool.
    const auto rides = [](std::uint16_t id) {
        const SceneObject* const beacon = Pools::Objects().Get(5)->ModelsObject();
        const BaseVehicle* const car = Pools::Vehicles().Get(id);
        return car && beacon && beacon->IsActive() && beacon->IsUnder(car->Object());
    };

    const std::uint16_t id = Create(Fleet::Saloon, {1000, 0, 0}, 90.0f);
    Pools::Objects().Create({.ID = 5, .Model = 1, .AttachToVehicleID = id, .AttachOffset = {0, 1, 2}});
    ASSERT_TRUE(RunUntil([&] { return rides(id); }));
    const Vec3 carPosition = WaitUntilPlaced(id).Object().Position();
    // The car is turned by 90 degrees, so the 2 m forwards in the offset point along x: (0, 1, 2)
    // becomes (2, 1, 0).
    EXPECT_THAT(Pools::Objects().Get(5)->Object()->Position(), IsNear(carPosition + Vec3(2, 1, 0), 0.3f));

    // Creating a vehicle under an id in use stands for a new car 10 m away, which the object must
    // move over to without a new request.
    Pools::Vehicles().Create({.ID = id, .Model = Fleet::Saloon.Id, .Position = {1010, 1, 0}, .Health = 1000.0f});
    EXPECT_TRUE(RunUntil([&] { return rides(id); }));
    EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
}

using PlayerAttachmentTest = RigFixture;

TEST_F(PlayerAttachmentTest, AnObjectWaitsForABodyThroughAStreamOutButNotIntoTheNextConnection)
{
    constexpr int Hat = 1500;
    Define(Hat, Square, "");
    // A model that nobody wears yet takes a while to load.
    constexpr int Student = 2;
    auto student = std::make_unique<Definitions::PedDefinition>();
    student->Parse(JsonAsset(R"({"model": "student", "textures": ""})").Root());
    Definitions::DefinitionDatabase::Add(Student, std::move(student));
    const Entities::AttachedObjectParams hat{.Index = 3, .Model = Hat, .BoneIndex = 2};
    Pools::Players().Create(50, "Bob");
    Players::RemotePlayer& bob = *Pools::Players().GetRemote(50);

    bob.Spawn(0, Student, {5, 0, 0}, 0.0f, 0, 0, true);
    bob.UpdateAttachedObject(true, hat);
    // Guards the point of the test: the hat must have been requested while there is no body to
    // hang it on.
    ASSERT_FALSE(bob.IsCharacterStarted());
    bob.Remove(false);
    RunFrames(2);
    // The hat is not requested a second time, so it can only come from the request kept since
    // before the removal.
    bob.Spawn(0, Student, {5, 0, 0}, 0.0f, 0, 0, true);
    ASSERT_TRUE(RunUntil([&] { return bob.GetAttachedObject(3) != nullptr; }));
    EXPECT_TRUE(bob.GetAttachedObject(3)->Object().IsUnder(bob.Object()));

    Game::OnReset.Raise();
    Local().UpdateAttachedObject(true, hat);
    // This reset comes after the local player's request and has to wipe it out. The two frames
    // after the character starts give a surviving request the chance to show itself.
    Game::OnReset.Raise();
    Local().RequestSpawn();
    ASSERT_TRUE(RunUntil([] { return Local().IsCharacterStarted(); }));
    RunFrames(2);
    EXPECT_EQ(Local().GetAttachedObject(3), nullptr);
}

} // namespace
} // namespace Quarro::Testing
