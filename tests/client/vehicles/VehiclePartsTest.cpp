/*
 * Drives doors, seats and trailers through the physics and checks what is left once they are shut,
 * torn off, detached or removed. The tests spawn vehicles from the fleet, act through the part,
 * the keyboard or a server message, and run frames until the simulation has caught up. Their steps
 * build on each other: a door or hitch must be in the state the previous step left before the next
 * one means anything.
 */
#include "client/vehicles/parts/VehicleBonnet.h"
#include "client/vehicles/parts/VehicleDoor.h"
#include "client/vehicles/parts/VehicleSeat.h"
#include "client/vehicles/wheeled/Trailer.h"
#include "engine/physics/Queries.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/SoundSystem.h"
#include "tests/client/vehicles/VehicleFixture.h"

namespace Quarro::Testing {
namespace {

using namespace Vehicles;
using Controllers::Trailer;
using Network::RPC_Type;
using VehiclePartsTest = VehicleFixture;

TEST_F(VehiclePartsTest, SeatsAreMirroredAndLinkedToTheirDoors)
{
    // Turned and away from the origin, so that a side worked out in world space instead of the
    // car's own would come out wrong.
    const Automobile& car = Spawn(Fleet::Saloon, {50.0f, 0.0f, 50.0f}, 200.0f);
    ASSERT_EQ(car.Seats.size(), 4u);
    for (const auto& [index, seat] : car.Seats) {
        const bool isLeft = index % 2 == 0;
        EXPECT_EQ(seat->Side, isLeft ? VehiclePartSide::Left : VehiclePartSide::Right);
        EXPECT_EQ(car.Object().InverseTransformPoint(seat->Object().Position()).x < 0.0f, isLeft);
        EXPECT_THAT(seat->Object().Name(), testing::EndsWith(isLeft ? "_left" : "_right"));
        // The link must hold in both directions, and it is the same index that pairs a door with
        // its seat.
        EXPECT_EQ(seat->Door, car.Doors.at(index));
        EXPECT_EQ(seat->Door->Seat, seat);
    }

    // Spawn casts to Automobile unless told otherwise, and the cast throws when the vehicle is of
    // another kind.
    const auto& bike = Spawn<BaseVehicle>(Fleet::Motorbike);
    EXPECT_FALSE(bike.HasOppositeSeat());
    EXPECT_EQ(bike.Seats.at(0)->Side, VehiclePartSide::None);
}

TEST_F(VehiclePartsTest, ADoorSwingsOutAndIsFoldedBackWhenShutOrTornOff)
{
    // So that a sound lasts as long as its clip.
    const SoundSystem sound{SoundOutput::None};
    Automobile& car = Spawn(Fleet::Saloon);
    // The car has to settle first, or its own movement on the springs would count against the
    // doors in the check of its position.
    ASSERT_TRUE(RunUntil([&] { return car.Physics().IsSleeping(); }));
    const Vec3 parked = car.Object().Position();
    for (const auto& [index, outwards] : {std::pair(0, -1.0f), std::pair(3, 1.0f)}) {
        VehicleDoor& door = *car.Doors.at(index);
        const MeshRenderer& panel = *door.Object().GetComponentInTree<MeshRenderer>();
        // The ray runs along the flank, 1.3 m from the middle: outside the closed body but in the
        // path of an open door.
        const auto blocksTheWay = [&] {
            return Physics::CastRay({outwards * 1.3f, 0.7f, 5.0f}, Axis::Back).has_value();
        };

        door.Open(50.0f);
        // While the door is open its fixed panel is hidden and a separate attached body swings in
        // its place; shutting it swaps them back.
        EXPECT_FALSE(panel.IsEnabled());
        EXPECT_EQ(door.Object().GetComponent<AudioSource>()->Clip(), VehicleManager::DoorOpenAudioClip());
        ASSERT_TRUE(RunUntil([&] { return door.Swing() > 69.0f; }, 1.5f));
        EXPECT_TRUE(blocksTheWay());

        door.Close(100.0f);
        ASSERT_TRUE(RunUntil([&] { return !door.IsOpen(); }, 0.6f));
        EXPECT_TRUE(panel.IsEnabled());
        EXPECT_FALSE(blocksTheWay());
    }
    // Neither door may push the car it hangs on, though both moved against it.
    EXPECT_THAT(car.Object().Position(), IsNear(parked, 0.02f));

    car.Doors.at(0)->Open(50.0f);
    RunSeconds(1.0f);
    // The other doors are shut, so the first attached body is this door's. The pull tears it off,
    // which must end as a shut door with no body left over.
    car.Physics().AttachedBodies.at(0)->AddForce(Axis::Down * 50000.0f);
    EXPECT_TRUE(RunUntil([&] { return !car.Doors.at(0)->IsOpen(); }, 1.0f));
    EXPECT_THAT(car.Physics().AttachedBodies, testing::IsEmpty());

    // The door component is about to be destroyed, so its object is kept by reference to be looked
    // at afterwards.
    SceneObject& frame = car.Doors.at(2)->Object();
    car.Doors.at(2)->Open(50.0f);
    RunSeconds(0.3f);
    car.Doors.at(2)->Destroy();
    RunFrames();
    EXPECT_THAT(car.Physics().AttachedBodies, testing::IsEmpty());
    EXPECT_TRUE(frame.GetComponentInTree<MeshRenderer>()->IsEnabled());
    // The sound of opening may still have its own source, so the closing clip is looked for among
    // all of them.
    EXPECT_THAT(frame.GetComponents<AudioSource>(),
                testing::Contains(testing::Property(&AudioSource::Clip, VehicleManager::DoorCloseAudioClip())));

    car.Doors.at(1)->Open(50.0f);
    // The handle turns false once the body is gone, which shows that removing the car takes a door
    // in mid-swing with it.
    const Handle<RigidBody> swinging = car.Physics().AttachedBodies.at(0);
    Pools::Vehicles().Remove(car.ID);
    RunFrames(2);
    EXPECT_FALSE(swinging);
}

TEST_F(VehiclePartsTest, ATruckBacksUnderATrailerTowsItRoundAndLetsGo)
{
    Automobile& truck = Spawn(Fleet::Truck);
    auto& trailer = Spawn<Trailer>(Fleet::Trailer, Axis::Back * 14.0f);
    // Counts events, not lengths, so that a repeated attach or detach is noticed.
    int lengthChanges = 0;
    const Subscription listener = truck.OnLengthChanged.Subscribe([&] { ++lengthChanges; });
    TakeWheel(truck);
    Press(Key::S);
    ASSERT_TRUE(RunUntil([&] { return truck.Speed() > 6.0f; }));
    Release(Key::S);
    // The truck rolls on backwards with no key held, and the hitch catches by itself; no message
    // asks for it.
    ASSERT_TRUE(RunUntil([&] { return truck.Trailer() == &trailer; }, 10.0f));
    EXPECT_FLOAT_EQ(truck.Length(), truck.Bounds.Size().z + trailer.Bounds.Size().z / 2.0f);
    // Already attached, so this must change nothing and raise no second event.
    Receive(RPC_Type::AttachTrailerToVehicle, trailer.ID, truck.ID);
    EXPECT_EQ(lengthChanges, 1);

    Press(Key::W);
    RunSeconds(5.0f);
    Press(Key::D);
    RunSeconds(6.0f);
    EXPECT_EQ(trailer.AttachedTo(), &truck);
    EXPECT_GT(trailer.Speed(), 10.0f);
    // An upward y of 0.98 allows a lean of about 11 degrees in the bend.
    EXPECT_GT(trailer.Object().Up().y, 0.98f);

    Release(Key::D);
    Release(Key::W);
    ASSERT_TRUE(RunUntil([&] { return truck.Speed() < 0.1f; }));
    // The server puts the height last, so this is 1.5 m up. The trailer has to be moved along, or
    // the hitch would span hundreds of metres.
    Receive(RPC_Type::SetVehiclePos, truck.ID, Vec3(900.0f, 900.0f, 1.5f));
    WaitUntilPlaced(truck.ID);
    Press(Key::W);
    RunSeconds(3.0f);
    EXPECT_EQ(trailer.AttachedTo(), &truck);
    EXPECT_THAT(trailer.Object().Position(), IsNear(truck.Object().Position(), 6.0f));

    // W is still held, so the truck drives away from the trailer it has let go.
    Receive(RPC_Type::DetachTrailerFromVehicle, truck.ID);
    RunSeconds(4.0f);
    EXPECT_EQ(lengthChanges, 2);
    EXPECT_FALSE(trailer.AttachedTo());
    EXPECT_GT(glm::distance(trailer.Object().Position(), truck.Object().Position()), 20.0f);
}

TEST_F(VehiclePartsTest, ACarTowsAnotherButNeverItselfOrItsOwnTower)
{
    Automobile& front = Spawn(Fleet::Saloon);
    Automobile& middle = Spawn(Fleet::Sports, Axis::Back * 7.0f, 20.0f);
    Automobile& back = Spawn(Fleet::Saloon, Axis::Back * 14.0f);
    auto& trailer = Spawn<Trailer>(Fleet::Trailer, Axis::Right * 20.0f);
    front.AttachTrailer(front);
    front.AttachTrailer(trailer);
    EXPECT_FALSE(front.Trailer());

    front.AttachTrailer(middle);
    middle.AttachTrailer(back);
    // Would close the chain into a ring. The front car is not the back one's direct tower but the
    // tower of its tower, so the whole chain has to be considered.
    back.AttachTrailer(front);
    EXPECT_FALSE(back.Trailer());
    TakeWheel(front);
    Press(Key::W);
    RunSeconds(10.0f);
    EXPECT_GT(back.Speed(), 3.0f);
    EXPECT_THAT(back.Object().Position(), IsNear(front.Object().Position(), 11.0f));

    // The middle car is both towed and towing, so its removal has to undo two links and let both
    // neighbours sleep again.
    Pools::Vehicles().Remove(middle.ID);
    RunFrames();
    EXPECT_FALSE(front.Trailer());
    EXPECT_FALSE(back.AttachedTo());
    EXPECT_TRUE(front.Physics().AllowedSleep && back.Physics().AllowedSleep);
}

} // namespace
} // namespace Quarro::Testing
