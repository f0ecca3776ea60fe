/*
 * Casts rays and shapes at colliders and compares the hits with distances worked out by hand. The
 * tests cover each kind of collider under a mirrored scale, the filters, batches of rays, and
 * input that is not a number. Colliders stay in the world until they are disabled or the test
 * ends, so their order of creation decides what a query can meet.
 */
#include "engine/physics/Queries.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {
namespace {

using QueriesTest = PhysicsFixture;

TEST_F(QueriesTest, RaysAndShapesMeetEveryKindOfColliderWhereItsScaledObjectIs)
{
    // Each is 1 m deep about its object, which stands far from the origin and is scaled by 2.
    const std::vector<std::function<Collider&()>> kinds{
        []() -> Collider& { return AddBlock({}, Vec3(1.0f)); },
        []() -> Collider& { return AddMeshBlock({}, Vec3(1.0f)); },
        []() -> Collider& { return SceneObject::Create("Ball").AddComponent<SphereCollider>(); },
        []() -> Collider& {
            auto& capsule = SceneObject::Create("Capsule").AddComponent<CapsuleCollider>();
            // The capsule lies along x, so along the casts it is as deep as its diameter, whatever
            // its height.
            capsule.SetHeight(3.0f);
            capsule.SetDirection(CapsuleAxis::X);
            return capsule;
        },
        []() -> Collider& {
            auto& hull = AddMeshBlock({}, Vec3(1.0f));
            hull.SetConvex(true);
            return hull;
        },
    };
    const Vec3 center(2500.0f, 10.0f, -1800.0f);
    const Vec3 start = center + Axis::Back * 5.0f;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        SCOPED_TRACE(kind);
        // Colliders are made one per turn and disabled at its end, so each is alone when it is
        // tested.
        Collider& collider = kinds[kind]();
        collider.Object().SetPosition(center);
        // The negative x mirrors the shape. That turns triangle winding round, yet normals must
        // still point at the caster.
        collider.Object().SetLocalScale({-2.0f, 2.0f, 2.0f});

        // Scaled by 2, the near surface is 1 m before the centre and so 4 m from the start. A
        // shape touches it earlier by its own reach: 4 - 0.5, 4 - 0.25 and 4 - 0.3. The ray's
        // direction is 3 long, but its distance is still in metres.
        const std::vector<std::pair<std::optional<RayHit>, float>> casts{
            {Physics::CastRay(start, Axis::Forward * 3.0f), 4.0f},
            {Physics::Cast(Physics::Sphere{start, 0.5f}, Axis::Forward, 9.0f), 3.5f},
            {Physics::Cast(Physics::Capsule{start, start + Axis::Back, 0.25f}, Axis::Forward, 9.0f), 3.75f},
            {Physics::Cast(Physics::Box{start, Vec3(0.3f)}, Axis::Forward, 9.0f), 3.7f},
        };
        for (const auto& [hit, distance] : casts) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Target, &collider);
            EXPECT_NEAR(hit->Distance, distance, 0.012f);
            EXPECT_NEAR(hit->Point.z, center.z - 1.0f, 0.012f);
            EXPECT_THAT(hit->Normal, IsNear(Axis::Back, 0.01f));
        }
        EXPECT_FALSE(Physics::CastRay(start, Axis::Forward, 3.9f));
        EXPECT_FALSE(Physics::CastRay(center, Axis::Forward)) << "it starts inside";
        // The sphere already overlaps the surface where it starts, and a cast does not report
        // that.
        EXPECT_FALSE(Physics::Cast(Physics::Sphere{center + Axis::Back, 0.5f}, Axis::Forward, 1.0f));
        EXPECT_THAT(Physics::Overlap(Physics::Sphere{start, 4.1f}), testing::ElementsAre(&collider));
        EXPECT_THAT(Physics::Overlap(Physics::Sphere{start, 3.9f}), testing::IsEmpty());
        collider.SetEnabled(false);
    }
}

TEST_F(QueriesTest, FiltersJudgeEachColliderOfABodyByItself)
{
    RigidBody& body = AddCrate({0.0f, 0.0f, 2.0f});
    BoxCollider& second = AddBlock({0.0f, 0.0f, 4.0f}, Vec3(1.0f));
    // As a child of the crate's object, the second box belongs to the crate's body but keeps its
    // own layer.
    second.Object().SetParent(&body.Object());
    second.Object().SetLayer(Layer::Vehicle);
    AddBlock({0.0f, 0.0f, 1.0f}, Vec3(0.5f)).SetTrigger(true);
    // Turned by 90 degrees, the square faces away from the rays, so only a filter that asks for
    // back faces finds it at z = 6.
    AddMeshGround({0.0f, 0.0f, 6.0f}, 2.0f).Object().SetEulerAngles({90.0f, 0.0f, 0.0f});

    const auto distance = [](const Physics::Filter& filter) {
        // No hit reads as distance 0, which is what the check below with the whole body ignored
        // expects.
        return Physics::CastRay({}, Axis::Forward, 20.0f, filter).value_or(RayHit()).Distance;
    };
    EXPECT_FLOAT_EQ(distance({}), 0.75f);
    EXPECT_FLOAT_EQ(distance({.HitTriggers = false}), 1.5f);
    EXPECT_FLOAT_EQ(distance({.Layers = LayerMask::Of(Layer::Vehicle)}), 3.5f);
    EXPECT_FLOAT_EQ(distance({.Accept = [&](const Collider& collider) { return &collider == &second; }}), 3.5f);
    EXPECT_FLOAT_EQ(distance({.HitTriggers = false, .IgnoredBody = &body}), 0.0f);
    EXPECT_FLOAT_EQ(distance({.HitTriggers = false, .HitBackFaces = true, .IgnoredBody = &body}), 6.0f);
    EXPECT_EQ(&second.BodyObject(), &body.Object());
    // The whole body is cast, including its second box. That box ends at z = 4.5, which leaves 1.5
    // m to the square at 6; the crate alone would have 3.5 m.
    EXPECT_NEAR(Physics::CastBody(body, Axis::Forward, 5.0f).value().Distance, 1.5f, 0.01f);

    // In a batch each ray passes over the colliders on its own object, not its whole body.
    const std::vector<Physics::RayCommand> rays{
        {.Direction = Axis::Forward, .Distance = 20.0f, .IgnoredObject = &body.Object()},
        {.Direction = Axis::Forward, .Distance = 20.0f, .IgnoredObject = &second.Object()},
        {.Direction = Axis::Forward, .Distance = 20.0f},
    };
    // One slot for each ray: the result of ray i goes to slot i.
    std::vector<RayHit> hits(rays.size());
    Physics::CastRays(rays, hits, {.HitTriggers = false});
    EXPECT_THAT((std::vector{hits[0].Distance, hits[1].Distance, hits[2].Distance}),
                testing::ElementsAre(testing::FloatEq(3.5f), testing::FloatEq(1.5f), testing::FloatEq(1.5f)));
}

TEST_F(QueriesTest, BatchedRaysAgreeWithSingleOnes)
{
    AddMeshGround({}, 100.0f, 30).Object().SetEulerAngles({5.0f, 20.0f, 0.0f});
    for (int i = 0; i < 40; ++i)
        AddCrate({static_cast<float>(i) * 2.0f - 40.0f, 8.0f, 0.0f}, {1.0f, 1.0f, 60.0f});
    // The crates are loose bodies, so after a few steps the queries must find them where they have
    // moved to.
    RunSteps(3);

    std::vector<Physics::RayCommand> commands;
    commands.reserve(4000);
    // The rays start on a grid of 80 by 50 points, 1.37 m apart. The division i / 80 is meant to
    // be whole, as it gives the row.
    for (int i = 0; i < 4000; ++i)
        commands.push_back({Vec3(i % 80 - 40, 20, i / 80 - 25) * 1.37f, {0.1f, -1.0f, 0.0f}, 40.0f});
    std::vector<RayHit> hits(commands.size());
    Physics::CastRays(commands, hits);

    for (std::size_t i = 0; i < commands.size(); ++i) {
        const RayHit single = Physics::CastRay(commands[i].Origin, commands[i].Direction, 40.0f).value_or(RayHit());
        ASSERT_EQ(hits[i].Target, single.Target);
        // The distances must be exactly equal, not just close, so a caller can switch between the
        // two ways of casting without a change in results.
        ASSERT_EQ(hits[i].Distance, single.Distance);
    }
    // Guards against a hollow pass in which both ways agree because they hit nothing.
    EXPECT_GT(std::ranges::count_if(hits, [](const RayHit& hit) { return hit.Target != nullptr; }), 3000);
}

TEST_F(QueriesTest, BadNumbersAndBadTrianglesHitNothing)
{
    const float nan = std::nanf("");
    auto& mesh = SceneObject::Create("Broken").AddComponent<MeshCollider>();
    // The indices hold a triangle with a corner that is not a number, one without area, one that
    // points past the vertices, and a single index left over.
    mesh.SetSharedMesh(std::make_shared<CollisionMesh>(std::vector<Vec3>{{}, Axis::Up, Vec3(nan)},
                                                       std::vector<std::uint32_t>{0, 1, 2, 0, 1, 1, 0, 1, 99, 0}));
    AddBlock(Vec3(nan), Vec3(1.0f));
    AddBlock({}, Vec3(nan));
    EXPECT_THAT(Physics::Overlap(Physics::Sphere{{}, 10.0f}), testing::IsEmpty());

    // A sound block, which a ray from 1 m above would hit at y = 0.5, so the misses below come
    // from the bad arguments alone.
    AddBlock({}, Vec3(1.0f));
    EXPECT_FALSE(Physics::CastRay(Vec3(nan), Axis::Down));
    EXPECT_FALSE(Physics::CastRay(Axis::Up, {}));
    EXPECT_FALSE(Physics::Cast(Physics::Sphere{Axis::Up, nan}, Axis::Down, 5.0f));
    EXPECT_FALSE(Physics::Cast(Physics::Sphere{Axis::Up, 0.1f}, Axis::Down, nan));
}

} // namespace
} // namespace Quarro::Testing
