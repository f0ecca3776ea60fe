#include "client/core/pools/ObjectPool.h"
#include "client/core/pools/VehiclePool.h"
#include "tests/client/vehicles/VehicleFixture.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using AttachmentTest = VehicleFixture;

TEST_F(AttachmentTest, AnObjectWaitsForItsVehicleRidesOnItAndFindsItAgainWhenItIsMadeAnew)
{
    Define(1, Square, "");
    AddViewer({1000, 0, 0});
    const auto rides = [](std::uint16_t id) {
        const SceneObject* const beacon = Pools::Objects().Get(5)->ModelsObject();
        const BaseVehicle* const car = Pools::Vehicles().Get(id);
        return car && beacon && beacon->IsActive() && beacon->IsUnder(car->Object());
    };

    const std::uint16_t id = Create(Fleet::Saloon, {1000, 0, 0}, 90.0f);
    Pools::Objects().Create({.ID = 5, .Model = 1, .AttachToVehicleID = id, .AttachOffset = {0, 1, 2}});
    ASSERT_TRUE(RunUntil([&] { return rides(id); }));
    const Vec3 carPosition = WaitUntilPlaced(id).Object().Position();
    EXPECT_THAT(Pools::Objects().Get(5)->Object()->Position(), IsNear(carPosition + Vec3(2, 1, 0), 0.3f));

    Pools::Vehicles().Create({.ID = id, .Model = Fleet::Saloon.Id, .Position = {1010, 1, 0}, .Health = 1000.0f});
    EXPECT_TRUE(RunUntil([&] { return rides(id); }));
    EXPECT_THAT(m_Log.Failures(), testing::IsEmpty());
}

} // namespace
} // namespace Quarro::Testing
