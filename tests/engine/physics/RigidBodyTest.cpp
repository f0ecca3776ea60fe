/*
 * Puts rigid bodies, colliders and triggers through small scenes and checks how they move, collide
 * and report. A test builds its scene through the fixture, subscribes its listeners, advances time
 * by steps or frames and then reads the result. Two poses matter throughout: the body's own, which
 * the simulation moves, and its object's, which is shown and may lie between two steps. The
 * expected numbers rest on a step of 0.03 s, so a frame of 0.011 s may hold no step, while one of
 * 0.07 s holds at least two.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Queries.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {
namespace {

using RigidBodyTest = PhysicsFixture;

/// A crate without gravity that glides along the x axis at `speed`, shown between steps.
RigidBody& AddGlider(Vec3 start, float speed)
{
    RigidBody& glider = AddCrate(start);
    glider.SetUseGravity(false);
    // Interpolation concerns the object's pose, which advances with the frame time; the body's own
    // position changes by whole steps, 0.3 m each at 10 m/s.
    glider.SetInterpolated(true);
    glider.SetVelocity(Axis::Right * speed);
    return glider;
}

/// Enough gliders, 10 m apart, that their poses are shown in several jobs.
std::vector<RigidBody*> AddCrowdOfGliders(float speed)
{
    constexpr int Gliders = 300;
    std::vector<RigidBody*> gliders;
    // The spacing also keeps whatever a glider carries 2 m out clear of the neighbours, so a small
    // overlap query there finds one collider. The last glider stands at z = 2990.
    for (int index = 0; index < Gliders; ++index)
        gliders.push_back(&AddGlider({0.0f, 0.0f, 10.0f * static_cast<float>(index)}, speed));
    return gliders;
}

TEST_F(RigidBodyTest, ACrateLandsReportsItOnceAndFallsAsleep)
{
    // The ground's surface is at y = 10, so a crate 1 m high comes to rest with its centre at
    // 10.5.
    Collider& ground = AddMeshGround({1000.0f, 10.0f, 1000.0f}, 200.0f);
    RigidBody& crate = AddCrate({1000.0f, 12.5f, 1000.0f});
    std::vector<float> impacts;
    const Subscription listener = crate.OnCollisionEnter.Subscribe([&](const Collision& collision) {
        EXPECT_EQ(&collision.Other, &ground);
        EXPECT_THAT(collision.Normal, IsNear(Axis::Up, 0.01f));
        // The crate falls 2 m before it touches, which gives sqrt(2 * 9.81 * 2) = 6.26 m/s. The
        // list also counts the events: a second one while the crate settles would make it too
        // long.
        impacts.push_back(collision.RelativeVelocity.y);
    });

    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }, 8.0f));
    EXPECT_NEAR(crate.Object().Position().y, 10.5f, 0.02f);
    EXPECT_THAT(impacts, testing::ElementsAre(testing::FloatNear(6.3f, 0.5f)));
    EXPECT_EQ(Physics::CastRay(crate.Position() + Axis::Up * 3.0f, Axis::Down).value().Target->Body(), &crate);

    // The force must wake the body at once, before any step runs.
    crate.AddForce(Axis::Up * 20.0f, ForceMode::Acceleration);
    EXPECT_FALSE(crate.IsSleeping());
}

TEST_F(RigidBodyTest, ForcesLastOneStepAndTurnAboutTheCenterOfMass)
{
    RigidBody& crate = AddCrate({}, {1.0f, 2.0f, 3.0f});
    crate.SetUseGravity(false);
    crate.SetAngularDrag(0.0f);
    crate.SetMass(12.0f);
    // About each axis a solid box has a twelfth of its mass times the sum of the other two sides
    // squared. A mass of 12 makes that factor 1: 4 + 9 = 13, 1 + 9 = 10 and 1 + 4 = 5.
    EXPECT_THAT(crate.InertiaTensor(), IsNear(Vec3(13.0f, 10.0f, 5.0f)));

    // Values set by hand must survive the collider added below; the speeds checked further on come
    // out right only with this centre and this tensor.
    crate.SetCenterOfMass({0.0f, 0.0f, 1.0f});
    crate.SetInertiaTensor(Vec3(6.0f));
    crate.Object().AddComponent<SphereCollider>();
    EXPECT_THAT(crate.Position(), IsNear(Vec3()));
    // Moving the centre of mass leaves the shape in place: the box still ends at z = 1.5, which is
    // 3.5 from the ray's start.
    EXPECT_FLOAT_EQ(Physics::CastRay({0.0f, 0.0f, 5.0f}, Axis::Back).value().Distance, 3.5f);

    // The push lasts one step: 400 / 12 * 0.03 = 1 m/s. It acts 1 m in front of the centre of
    // mass, so the spin becomes 400 / 6 * 0.03 = 2 rad/s. Were the force kept for all five steps,
    // both would be five times as large.
    crate.AddForceAtPosition(Axis::Right * 400.0f, {0.0f, 0.0f, 2.0f});
    RunSteps(5);
    EXPECT_THAT(crate.Velocity(), IsNear(Axis::Right));
    EXPECT_THAT(crate.AngularVelocity(), IsNear(Axis::Up * 2.0f));
    EXPECT_THAT(crate.WorldCenterOfMass(), IsNear(Vec3(0.15f, 0.0f, 1.0f)));

    crate.SetDrag(10.0f);
    crate.AddTorque(Axis::Up * 1000.0f, ForceMode::Acceleration);
    RunSteps();
    // One step of drag takes 10 * 0.03 = 0.3 of the speed.
    EXPECT_NEAR(crate.Velocity().x, 0.7f, 1e-4f);
    // The torque alone would bring the spin to 2 + 1000 * 0.03 = 32 rad/s, but it is held at 7.
    EXPECT_NEAR(crate.AngularVelocity().y, 7.0f, 1e-4f);
}

TEST_F(RigidBodyTest, AnInterpolatedObjectGlidesAndOnlyWhatIsSetOnItTeleports)
{
    RigidBody& crate = AddGlider({}, 10.0f);
    RunSteps(2);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = crate.Object().Position().x;
        // Long frames hold two or three steps and short ones none or one, yet the shown crate must
        // advance by 0.7 m and 0.11 m. A pose that followed the steps would jump by 0.3 m at a
        // time.
        const float seconds = frame % 5 == 0 ? 0.07f : 0.011f;
        RunFrames(1, seconds);
        EXPECT_NEAR(crate.Object().Position().x - before, 10.0f * seconds, 1e-3f);
    }

    const Vec3 simulated = crate.Position();
    crate.Object().SetEulerAngles({0.0f, 90.0f, 0.0f});
    // Only the rotation was set. The shown position, which may lie between two steps, must not be
    // written back to the body along with it.
    EXPECT_EQ(crate.Position(), simulated);
    crate.Object().SetPosition({500.0f, 0.0f, 0.0f});
    // The query has to find the crate at its new place with no step in between.
    EXPECT_TRUE(Physics::CastRay({500.0f, 5.0f, 0.0f}, Axis::Down));
    RunFrames();
    // The crate keeps its speed through the teleport, so the bound leaves room for one step of 0.3
    // m.
    EXPECT_NEAR(crate.Object().Position().x, 500.0f, 0.31f);
    EXPECT_THAT(crate.Object().Forward(), IsNear(Axis::Right));
}

TEST_F(RigidBodyTest, LayersIgnoredPairsAndKinematicBodiesDecideWhatStopsAFall)
{
    // The block's top is at y = 0.5, so the two crates at y = 1 start in contact with it.
    Collider& ground = AddBlock({}, {50.0f, 1.0f, 50.0f});
    RigidBody& ignoring = AddCrate({0.0f, 1.0f, 0.0f});
    RigidBody& apart = AddCrate({3.0f, 1.0f, 0.0f});
    RigidBody& frozen = AddCrate({6.0f, 5.0f, 0.0f});
    RigidBody& carried = AddCrate({6.0f, 6.0f, 0.0f});
    apart.Object().SetLayer(Layer::Doors);
    // With the layers apart the crate falls freely, to about 1 - 9.81 / 2 = -3.9 after a second.
    Physics::SetLayersCollide(Layer::Doors, Layer::Default, false);
    frozen.SetKinematic(true);
    RunSeconds(1.0f);
    EXPECT_NEAR(ignoring.Position().y, 1.0f, 0.02f);
    EXPECT_LT(apart.Position().y, -2.0f);
    EXPECT_NEAR(carried.Position().y, 6.0f, 0.02f);

    // The two are already touching, so the call must also undo a contact that exists, even if the
    // crate has come to rest on it.
    Physics::IgnoreCollision(ground, *ignoring.Object().GetComponent<Collider>());
    for (int step = 0; step < 33; ++step) {
        // StepSeconds metres in each step is 1 m/s, so 33 steps cover 0.99 m. The crate on top is
        // not moved by the test itself: the one below has to carry it along to about x = 7.
        frozen.MovePosition(frozen.Position() + Axis::Right * StepSeconds);
        RunSteps();
    }
    EXPECT_LT(ignoring.Position().y, -2.0f);
    EXPECT_NEAR(carried.Position().x, 7.0f, 0.2f);

    // Made dynamic again, the crate must start to fall by itself; the 4 m down to the block take
    // about 0.9 s.
    frozen.SetKinematic(false);
    RunSeconds(3.0f);
    EXPECT_NEAR(frozen.Position().y, 1.0f, 0.05f);
}

TEST_F(RigidBodyTest, AFrictionlessBoxSlidesOverTheSeamsOfAMesh)
{
    AddMeshGround({}, 100.0f, 50);
    RigidBody& crate = AddCrate({-40.0f, 0.5f, 0.3f});
    // Multiply makes the pair's friction zero whatever the ground's material holds, so lost speed
    // points to a bump at a seam.
    crate.Object().GetComponent<Collider>()->SetSurfaceMaterial(std::make_shared<PhysicsMaterial>(
        PhysicsMaterial{.StaticFriction = 0.0f, .DynamicFriction = 0.0f, .FrictionCombine = CombineMode::Multiply}));
    RunSeconds(1.0f);
    // The crate gets its speed only after it has settled. In 5 s it covers 50 m, from x = -40 to
    // 10. The whole vector is compared, so a hop or a sideways drift at the end fails as well.
    crate.SetVelocity(Axis::Right * 10.0f);
    RunSeconds(5.0f);
    EXPECT_THAT(crate.Velocity(), IsNear(Axis::Right * 10.0f, 0.3f));
}

TEST_F(RigidBodyTest, NothingFastPassesAThinWall)
{
    // The turn of -90 degrees about x points the ground's upper side to -z, towards the oncoming
    // cars.
    AddMeshGround({0.0f, 0.0f, 20.0f}, 200.0f).Object().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The start shifts by 0.037 m from one attempt to the next, so the cars reach the wall at
        // different moments within a step.
        RigidBody& car = AddCrate({0.0f, 0.0f, static_cast<float>(attempt) * 0.037f}, {1.8f, 1.2f, 4.5f});
        car.SetUseGravity(false);
        car.SetRotation(Math::AngleAxis(static_cast<float>(attempt) * 45.0f, Axis::Up));
        // From 30 to 129 m/s, a car covers 0.9 to 3.9 m in a step, so looking for overlaps only
        // where steps end could miss the wall.
        car.SetVelocity(Axis::Forward * (30.0f + static_cast<float>(attempt)));
        RunSteps(30);
        // Unstopped, even the slowest car would have gone 27 m by now. Whichever way it tumbles, a
        // car reaches at least 0.6 m from its centre, half its height, so one that the wall holds
        // has its centre no further than about 19.4.
        ASSERT_LT(car.Position().z, 19.5f) << attempt;
        car.Object().Destroy();
        RunFrames();
    }
}

TEST_F(RigidBodyTest, BadNumbersNeverEnterTheWorld)
{
    const float nan = std::nanf("");
    RigidBody& crate = AddCrate({1.0f, 2.0f, 3.0f});
    crate.SetUseGravity(false);
    // A refused value leaves the old one in place, as the mass of 1 shows at the end. Zero mass or
    // inertia has no inverse, a quaternion of length zero cannot be normalised, and a force at an
    // infinite point has an infinite torque; once taken in, such numbers would reach the pose
    // within the two steps.
    crate.SetMass(0.0f);
    crate.SetVelocity(Vec3(nan));
    crate.SetRotation(Quat(0.0f, 0.0f, 0.0f, 0.0f));
    crate.AddForceAtPosition(Axis::Up, Vec3(Math::Infinity));
    crate.SetInertiaTensor({});
    crate.Object().SetPosition(Vec3(nan));
    RunSteps(2);
    EXPECT_THAT(crate.Object().Position(), IsNear(Vec3(1.0f, 2.0f, 3.0f)));
    EXPECT_EQ(crate.Mass(), 1.0f);
}

TEST_F(RigidBodyTest, TriggersReportExactShapesAfterTheStepAndNeverPush)
{
    auto& zone = SceneObject::Create("Zone").AddComponent<SphereCollider>();
    zone.SetTrigger(true);
    zone.SetRadius(2.0f);
    // This block lies inside the zone from the start, yet the first check hears nothing of it:
    // neither of the two has a body.
    AddBlock({}, Vec3(1.0f));
    std::vector<std::string> heard;
    const Subscription enter =
        zone.OnTriggerEnter.Subscribe([&](Collider& other) { heard.push_back("+" + other.Object().Name()); });
    const Subscription exit =
        zone.OnTriggerExit.Subscribe([&](Collider& other) { heard.push_back("-" + other.Object().Name()); });

    // The zone reaches 2 along each axis and the crate begins at 1.8, so their bounding boxes
    // overlap. The crate's nearest corner, (1.8, 1.8), is 2.55 from the zone's centre and thus
    // outside the sphere.
    RigidBody& walker = AddCrate({2.3f, 2.3f, 0.0f});
    walker.SetKinematic(true);
    BoxCollider& hand = AddBlock(walker.Position(), Vec3(0.2f));
    hand.SetTrigger(true);
    hand.Object().SetName("Hand");
    hand.Object().SetParent(&walker.Object());
    // The hand starts inside the crate of its own body and must not report it.
    const Subscription own = hand.OnTriggerEnter.Subscribe([&](Collider& other) { EXPECT_EQ(&other, &zone); });
    RunSteps();
    EXPECT_THAT(heard, testing::IsEmpty()) << "only the boxes around them overlap";

    // This brings the hand to (1.3, 1.3); its nearest corner is 1.7 from the zone's centre, which
    // is inside.
    hand.Object().SetLocalPosition({-1.0f, -1.0f, 0.0f});
    RunSteps(2);
    // The crate now reaches down to y = 1.7 and enters. The hand, at (-1, 1.2), is still inside
    // and is not reported again.
    walker.SetPosition({0.0f, 2.2f, 0.0f});
    RunSteps(2);
    hand.SetEnabled(false);
    RunSteps(2);
    // Switching a collider off counts as leaving, but destroying its object does not: the list
    // below has no exit for the crate.
    walker.Object().Destroy();
    RunSteps(2);
    EXPECT_THAT(heard, testing::ElementsAre("+Hand", "+Block", "-Hand"));
}

TEST_F(RigidBodyTest, TheTriggersOfOneBodyAreEachFoundByThemselvesAndHeardOnceListenedTo)
{
    // A walker with two hands that move with it and by themselves, like a character's hit boxes.
    RigidBody& walker = AddCrate({0.0f, 20.0f, 0.0f});
    walker.SetKinematic(true);
    const auto addHand = [&](const char* name, Vec3 offset) -> BoxCollider& {
        BoxCollider& hand = AddBlock({}, Vec3(0.2f));
        hand.SetTrigger(true);
        hand.Object().SetName(name);
        hand.Object().SetParent(&walker.Object(), Keep::LocalPose);
        hand.Object().SetLocalPosition(offset);
        return hand;
    };
    BoxCollider& left = addHand("Left", {-2.0f, 0.0f, 0.0f});
    BoxCollider& right = addHand("Right", {2.0f, 0.0f, 0.0f});
    auto& arm = SceneObject::Create("Arm", &walker.Object()).AddComponent<CapsuleCollider>();
    arm.SetTrigger(true);
    arm.SetDirection(CapsuleAxis::X);
    arm.SetRadius(0.1f);
    arm.SetHeight(2.0f);
    arm.Object().SetLocalPosition({0.0f, -2.0f, 0.0f});
    auto& zone = SceneObject::Create("Zone").AddComponent<SphereCollider>();
    zone.SetTrigger(true);
    zone.SetRadius(0.5f);
    zone.Object().SetPosition({6.0f, 20.0f, 0.0f});
    RunSteps();

    const auto handAt = [](Vec3 point) {
        const std::vector<Collider*> found = Physics::Overlap(Physics::Sphere{point, 0.3f});
        // Any count other than one is returned as a number, so a stray neighbour fails the
        // comparison just as a miss does.
        return found.size() == 1 ? found.front()->Object().Name() : std::to_string(found.size());
    };
    // No step runs between these moves and the queries, so the queries must see the new poses by
    // themselves. Left is now at 3 - 2 = 1, right at (3 + 2, 20 + 1) and the arm's centre at (3,
    // 18).
    walker.SetPosition({3.0f, 20.0f, 0.0f});
    right.Object().SetLocalPosition({2.0f, 1.0f, 0.0f});
    EXPECT_EQ(handAt({1.0f, 20.0f, 0.0f}), "Left");
    EXPECT_EQ(handAt({5.0f, 21.0f, 0.0f}), "Right");
    EXPECT_EQ(handAt({5.0f, 20.0f, 0.0f}), "0") << "where the right hand was";
    EXPECT_EQ(handAt({3.9f, 18.0f, 0.0f}), "Arm") << "at the end of a capsule that lies along the walker";
    left.SetEnabled(false);
    EXPECT_EQ(handAt({1.0f, 20.0f, 0.0f}), "0");
    EXPECT_EQ(handAt({5.0f, 21.0f, 0.0f}), "Right");

    // The right hand is in the tree before anyone listens, and loses its only listener on the way.
    std::vector<std::string> heard;
    const auto listen = [&] {
        return right.OnTriggerEnter.Subscribe([&](Collider& other) { heard.push_back(other.Object().Name()); });
    };
    Subscription first = listen();
    // The hand is now at x = 6, the zone's centre. At a local x of 2 it ends at 5.1, short of the
    // zone's edge at 5.5.
    right.Object().SetLocalPosition({3.0f, 0.0f, 0.0f});
    RunSteps();
    first.Reset();
    // The hand leaves while nobody listens. That must still be noticed, or the zone would count as
    // already entered and the second listener would hear nothing.
    right.Object().SetLocalPosition({2.0f, 0.0f, 0.0f});
    RunSteps();
    const Subscription second = listen();
    RunSteps();
    right.Object().SetLocalPosition({3.0f, 0.0f, 0.0f});
    RunSteps();
    EXPECT_THAT(heard, testing::ElementsAre("Zone", "Zone"));
}

TEST_F(RigidBodyTest, ATriggerHearsNoTriggerOfItsOwnBodyUntilThatJoinsAnother)
{
    RigidBody& walker = AddCrate({0.0f, 20.0f, 0.0f});
    RigidBody& other = AddCrate({10.0f, 20.0f, 0.0f});
    std::vector<BoxCollider*> hands;
    for (const char* name : {"Listener", "Sibling"}) {
        BoxCollider& hand = AddBlock({2.0f, 20.0f, 0.0f}, Vec3(0.2f));
        hand.SetTrigger(true);
        hand.Object().SetName(name);
        hand.Object().SetParent(&walker.Object());
        hands.push_back(&hand);
    }
    walker.SetKinematic(true);
    other.SetKinematic(true);
    std::vector<std::string> heard;
    const Subscription enter =
        hands[0]->OnTriggerEnter.Subscribe([&](Collider& found) { heard.push_back(found.Object().Name()); });
    RunSteps(2);
    EXPECT_THAT(heard, testing::IsEmpty()) << "the hands lie on each other, but on one body";

    // Only the owner changes: the hand keeps its place in the world, so an overlap that was passed
    // over within one body must be reported although nothing moved.
    hands[1]->Object().SetParent(&other.Object());
    RunSteps(2);
    EXPECT_THAT(heard, testing::ElementsAre("Sibling")) << "where it was, on another body";
}

TEST_F(RigidBodyTest, ACrowdsTriggersAreHeardInTheOrderTheyWereListenedTo)
{
    // Enough walkers that their triggers are moved and searched in several jobs, each leaving one block for another.
    constexpr int Walkers = 40;
    constexpr float Spacing = 10.0f;
    const Vec3 stride(0.0f, 0.0f, 5.0f);
    const Vec3 blockSize(3.0f, 0.5f, 0.5f);
    std::vector<RigidBody*> walkers;
    std::vector<BoxCollider*> hands;
    for (int index = 0; index < Walkers; ++index) {
        const Vec3 start(Spacing * static_cast<float>(index), 0.0f, 0.0f);
        RigidBody& walker = *walkers.emplace_back(&AddCrate(start));
        walker.SetKinematic(true);
        for (const float side : {-1.0f, 1.0f}) {
            BoxCollider& hand = *hands.emplace_back(&AddBlock({}, Vec3(0.2f)));
            hand.SetTrigger(true);
            hand.Object().SetName("Hand " + std::to_string(hands.size()));
            hand.Object().SetParent(&walker.Object(), Keep::LocalPose);
            hand.Object().SetLocalPosition({side, 0.0f, 0.0f});
        }
        // The block is 3 m long and takes in both hands, 1 m to either side. The stride of 5 m
        // carries them clear of it and into the new one.
        AddBlock(start, blockSize).Object().SetName("Old " + std::to_string(index));
        AddBlock(start + stride, blockSize).Object().SetName("New " + std::to_string(index));
    }
    RunSteps();

    // Listened to from the last to the first, so that the order heard is not the order of the tree.
    std::vector<std::string> heard;
    std::vector<Subscription> listening;
    for (auto hand = hands.rbegin(); hand != hands.rend(); ++hand) {
        // The name is held by reference to the object's own string, so the objects must live, and
        // keep their names, as long as the listeners are called.
        const auto tell = [&heard, &name = (*hand)->Object().Name()](const char* change) {
            return [&heard, &name, change](Collider& other) { heard.push_back(name + change + other.Object().Name()); };
        };
        listening.push_back((*hand)->OnTriggerEnter.Subscribe(tell(" +")));
        listening.push_back((*hand)->OnTriggerExit.Subscribe(tell(" -")));
    }
    const auto expect = [&](const std::vector<const char*>& changes) {
        std::vector<std::string> expected;
        for (auto hand = hands.size(); hand > 0; --hand) {
            // Hands count from 1, two to a walker: hand 80 gives 79 / 2 = 39 and hand 1 gives 0.
            const int walker = static_cast<int>(hand - 1) / 2;
            for (const char* change : changes)
                expected.push_back("Hand " + std::to_string(hand) + change + std::to_string(walker));
        }
        return expected;
    };
    // The overlaps began before anyone listened, yet each listener is told of its own in the first
    // step afterwards.
    RunSteps();
    EXPECT_EQ(heard, expect({" +Old "}));

    heard.clear();
    for (RigidBody* walker : walkers)
        walker->SetPosition(walker->Position() + stride);
    RunSteps();
    EXPECT_EQ(heard, expect({" -Old ", " +New "})) << "each trigger's exits come before its entries";
}

TEST_F(RigidBodyTest, ACrowdGlidesWithItsTriggersAndARiderOnABodyStaysInPlace)
{
    // Each glider carries a trigger; one carries a kinematic body of its own, which is shown with the glider that it
    // rides, in its turn.
    constexpr float Speed = 10.0f;
    const Vec3 handOffset(0.0f, 2.0f, 0.0f);
    const Vec3 riderOffset(0.0f, -2.0f, 0.0f);
    const std::vector<RigidBody*> gliders = AddCrowdOfGliders(Speed);
    std::vector<BoxCollider*> hands;
    for (RigidBody* glider : gliders) {
        BoxCollider& hand = *hands.emplace_back(&AddBlock({}, Vec3(0.2f)));
        hand.SetTrigger(true);
        hand.Object().SetParent(&glider->Object(), Keep::LocalPose);
        hand.Object().SetLocalPosition(handOffset);
    }
    RigidBody& rider = AddCrate({}, Vec3(0.2f));
    rider.SetKinematic(true);
    rider.Object().SetParent(&gliders[3]->Object(), Keep::LocalPose);
    rider.Object().SetLocalPosition(riderOffset);
    RunSteps(2);

    const auto foundAt = [](Vec3 point) {
        const std::vector<Collider*> found = Physics::Overlap(Physics::Sphere{point, 0.05f});
        return found.size() == 1 ? found.front() : nullptr;
    };
    for (int frame = 0; frame < 12; ++frame) {
        std::vector<float> before;
        for (const RigidBody* glider : gliders)
            before.push_back(glider->Object().Position().x);
        // A short frame may run no step, yet the triggers must follow the shown pose. A long one
        // moves them 0.5 m, so a trigger left behind would be out of reach of a query that spans
        // 0.05 m around a box of 0.1 m half width.
        const float seconds = frame % 4 == 0 ? 0.05f : 0.011f;
        RunFrames(1, seconds);
        for (std::size_t index = 0; index < gliders.size(); ++index) {
            const SceneObject& glider = gliders[index]->Object();
            ASSERT_NEAR(glider.Position().x - before[index], Speed * seconds, 1e-3f) << "glider " << index;
            ASSERT_EQ(foundAt(glider.Position() + handOffset), hands[index]) << "glider " << index;
        }
        // The seat comes from the glider's shown position, so a rider worked out before its glider
        // had moved would trail behind it.
        const Vec3 seat = gliders[3]->Object().Position() + riderOffset;
        ASSERT_THAT(rider.Object().Position(), IsNear(seat, 1e-4f));
        ASSERT_EQ(foundAt(seat), rider.Object().GetComponent<Collider>());
    }
}

TEST_F(RigidBodyTest, APartHandedFromOneGliderOfACrowdToAnotherIsShownWhereItsNewGliderIs)
{
    // The part still counts as its old glider's until the next refresh, which comes after the poses are shown. Its
    // gliders lie far apart in the crowd, so that their poses are shown in different jobs: were the old glider's job to
    // work out the part's pose while the new one's moves it, the thread sanitizer would say so, even where the pose
    // happened to come out right.
    const Vec3 partOffset(0.0f, 2.0f, 0.0f);
    const std::vector<RigidBody*> gliders = AddCrowdOfGliders(10.0f);
    BoxCollider& part = AddBlock({}, Vec3(0.2f));
    part.Object().SetParent(&gliders.front()->Object(), Keep::LocalPose);
    part.Object().SetLocalPosition(partOffset);
    RunSteps(2);

    for (int frame = 0; frame < 40; ++frame) {
        // The two carriers stand 2990 m apart, so a pose taken from the wrong one cannot pass for
        // the right one.
        SceneObject& carrier = (frame % 2 == 0 ? gliders.back() : gliders.front())->Object();
        part.Object().SetParent(&carrier, Keep::LocalPose);
        RunFrames(1, frame % 4 == 0 ? 0.05f : 0.011f);
        ASSERT_THAT(part.Object().Position(), IsNear(carrier.Position() + partOffset, 1e-4f)) << "frame " << frame;
    }
}

/// Switches a collider off when its own object moves: more than a transform listener is meant to do.
class Switcher : public Component {
public:
    Collider* Armed = nullptr;

private:
    // Only a finished step loads the target; the object's first move after that fires it.
    void OnAfterStep() override { m_Target = std::exchange(Armed, nullptr); }
    void OnTransformChanged() override
    {
        // The target is cleared before the call, so later moves do nothing until another step
        // loads a new one.
        if (Collider* target = std::exchange(m_Target, nullptr))
            target->SetEnabled(false);
    }

    Collider* m_Target = nullptr;
};

TEST_F(RigidBodyTest, AListenerOfABodyWithARiderMaySwitchOffAnotherBodysOnlyTrigger)
{
    // The carrier has a body below it, so its pose is shown after those of the other bodies, whose triggers' moves are
    // already queued by then.
    RigidBody& carrier = AddGlider({}, 10.0f);
    RigidBody& rider = AddCrate({}, Vec3(0.2f));
    rider.SetKinematic(true);
    rider.Object().SetParent(&carrier.Object(), Keep::LocalPose);
    rider.Object().SetLocalPosition({0.0f, -2.0f, 0.0f});
    RigidBody& glider = AddGlider({0.0f, 0.0f, 50.0f}, 10.0f);
    BoxCollider& hand = AddBlock({}, Vec3(0.2f));
    hand.SetTrigger(true);
    hand.Object().SetParent(&glider.Object(), Keep::LocalPose);
    hand.Object().SetLocalPosition({0.0f, 2.0f, 0.0f});
    Switcher& switcher = carrier.Object().AddComponent<Switcher>();
    RunSteps(2);

    switcher.Armed = &hand;
    // Six short frames make 0.066 s, which is enough for at least one step to load the switcher.
    RunFrames(6, 0.011f);
    EXPECT_FALSE(hand.IsEnabled());
    // A move queued before the hand was switched off must not bring it back into the world.
    EXPECT_TRUE(Physics::Overlap(Physics::Sphere{glider.Object().Position() + Vec3(0.0f, 2.0f, 0.0f), 0.3f}).empty());
}

/// Turns its body a little after every step, as a crowd's movers do, and counts the turns that its object showed at
/// once.
class Turner : public Component {
public:
    static constexpr float DegreesEachStep = 3.0f;
    int ShownAtOnce = 0;

private:
    void OnAfterStep() override
    {
        RigidBody& body = *Object().GetComponent<RigidBody>();
        const Quat shown = Object().Rotation();
        body.MoveRotation(Math::AngleAxis(DegreesEachStep, Axis::Up) * body.Rotation());
        // The rotation is read again right after the move: a deferred move has not touched it and
        // adds 0, one shown at once adds 1.
        ShownAtOnce += Object().Rotation() != shown;
    }
};

TEST_F(RigidBodyTest, ACrowdThatDefersItsTurnsShowsThemWithTheFrameAndItsTriggersTurnWithIt)
{
    const Vec3 handOffset(0.0f, 0.0f, 2.0f);
    const std::vector<RigidBody*> gliders = AddCrowdOfGliders(10.0f);
    std::vector<BoxCollider*> hands;
    std::vector<Turner*> turners;
    for (RigidBody* glider : gliders) {
        glider->SetInterpolated(false);
        glider->SetDefersMoves(true);
        turners.push_back(&glider->Object().AddComponent<Turner>());
        BoxCollider& hand = *hands.emplace_back(&AddBlock({}, Vec3(0.2f)));
        hand.SetTrigger(true);
        hand.Object().SetParent(&glider->Object(), Keep::LocalPose);
        hand.Object().SetLocalPosition(handOffset);
    }
    RunSteps(2);

    for (int frame = 0; frame < 8; ++frame) {
        // A long frame holds at least two steps, or 6 degrees. For a hand 2 m out that is a shift
        // of about 0.21 m, too far for the query to find one that had not turned.
        RunFrames(1, frame % 4 == 0 ? 0.07f : 0.011f);
        for (std::size_t index = 0; index < gliders.size(); ++index) {
            const RigidBody& glider = *gliders[index];
            ASSERT_EQ(turners[index]->ShownAtOnce, 0) << "glider " << index;
            ASSERT_LT(Math::Angle(glider.Object().Rotation(), glider.Rotation()), 1e-3f) << "glider " << index;
            const Vec3 hand = glider.Object().Position() + glider.Rotation() * handOffset;
            const std::vector<Collider*> found = Physics::Overlap(Physics::Sphere{hand, 0.05f});
            ASSERT_EQ(found, std::vector<Collider*>{hands[index]}) << "glider " << index;
        }
    }

    // A pose set on the object after a deferred move is taken over, as it is after any other: what is left is at most
    // the turn of a step.
    RigidBody& glider = *gliders.front();
    glider.MoveRotation(Math::AngleAxis(45.0f, Axis::Up) * glider.Rotation());
    glider.Object().SetRotation(Quat());
    RunSteps(1);
    EXPECT_LT(Math::Angle(glider.Rotation(), Quat()), Turner::DegreesEachStep + 1e-3f);
    EXPECT_LT(Math::Angle(glider.Object().Rotation(), glider.Rotation()), 1e-3f);

    // Off, a move shows at once.
    glider.SetDefersMoves(false);
    RunSteps(1);
    EXPECT_GT(turners.front()->ShownAtOnce, 0);
}

TEST_F(RigidBodyTest, WheelCollidersCarryABodyRollAndBrake)
{
    AddMeshGround({}, 400.0f);
    RigidBody& plane = AddCrate({0.0f, 1.3f, 0.0f}, {3.0f, 1.0f, 6.0f});
    plane.SetMass(2000.0f);
    std::vector<WheelCollider*> wheels;
    // One wheel 2 m in front of the centre and two 1 m behind it share the weight equally, so the
    // body stays level.
    for (const Vec3& mount : {Vec3(0.0f, -0.7f, 2.0f), Vec3(-1.5f, -0.7f, -1.0f), Vec3(1.5f, -0.7f, -1.0f)}) {
        SceneObject& leg = SceneObject::Create("Leg", &plane.Object());
        leg.SetLocalPosition(mount);
        wheels.push_back(&leg.AddComponent<WheelCollider>());
        wheels.back()->Radius = 0.3f;
        wheels.back()->SuspensionDistance = 0.12f;
    }
    RunSeconds(2.0f);
    // The tyres must take away the 3 m/s sideways, while the 10 m/s along the heading remains
    // because the wheels roll freely.
    plane.SetVelocity({3.0f, 0.0f, 10.0f});
    RunSeconds(3.0f);
    // The mounts settle at 1.06 - 0.7 = 0.36 and the wheel centres at their radius of 0.3, so the
    // suspension uses half of its 0.12 m.
    EXPECT_NEAR(plane.Position().y, 1.06f, 0.01f);
    EXPECT_NEAR(wheels[0]->WheelPosition().y, 0.3f, 0.01f);
    EXPECT_THAT(plane.Velocity(), IsNear(plane.Object().Forward() * 10.0f, 0.5f));

    // A torque of 1500 at a radius of 0.3 m is 5000 N a wheel, or 15000 / 2000 = 7.5 m/s^2 in all
    // while the tyres hold, which ends 10 m/s in about 1.3 s.
    for (WheelCollider* wheel : wheels)
        wheel->BrakeTorque = 1500.0f;
    RunSeconds(3.0f);
    EXPECT_THAT(plane.Velocity(), IsNear(Vec3(), 0.05f));
}

} // namespace
} // namespace Quarro::Testing
