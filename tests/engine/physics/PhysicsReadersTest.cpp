/*
 * Loads templates whose JSON describes colliders, bodies and hinges, puts copies of them into a
 * running physics world and checks that they behave as described. A helper registers the text
 * under an address and then waits for the load. Its result is empty when the description cannot be
 * used, so tests check it before making copies.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Queries.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {
namespace {

class PhysicsReadersTest : public PhysicsFixture {
protected:
    std::shared_ptr<Template> Load(std::string_view address, std::string_view nodes)
    {
        m_Content.AddTemplate(address, nodes);
        return Assets::Load<Template>(address).GetBlocking();
    }

    TestContent m_Content;
};

TEST_F(PhysicsReadersTest, ABallFromATemplateLandsOnAFloorWhoseCopiesShareOneTree)
{
    const auto floor =
        Load("floor", R"([{"scale": [10, 1, 10], "extras": {"components": [{"type": "MeshCollider", "mesh": 0}]}}])");
    // The capsule is a trigger 9 m high. If it were solid, the ball would come to rest far higher
    // than its radius of 0.25 m.
    const auto ball = Load("ball", R"([{"extras": {"components": [
        {"type": "SphereCollider", "radius": 0.25}, {"type": "RigidBody", "mass": 3},
        {"type": "CapsuleCollider", "height": 9, "direction": "Y", "isTrigger": true}]}}])");
    ASSERT_TRUE(floor && ball);

    SceneObject& first = floor->Instantiate();
    SceneObject& second = floor->Instantiate({20.0f, 1.0f, 0.0f}, Quat());
    // Both copies must point to the very same mesh, so that its collision data is built once.
    EXPECT_EQ(first.GetComponent<MeshCollider>()->SharedMesh(), second.GetComponent<MeshCollider>()->SharedMesh());

    SceneObject& dropped = ball->Instantiate({24.0f, 3.0f, 4.0f}, Quat());
    RunSeconds(2.0f);
    // The second floor lies at y = 1, and the ball rests a radius above it, at 1.25.
    EXPECT_THAT(dropped.Position(), IsNear(Vec3(24.0f, 1.25f, 4.0f), 0.02f));
    EXPECT_EQ(dropped.GetComponent<RigidBody>()->Mass(), 3.0f);
    // A mesh collider that names no mesh makes the whole template fail to load.
    EXPECT_FALSE(Load("bad", R"([{"extras": {"components": [{"type": "MeshCollider"}]}}])"));
}

TEST_F(PhysicsReadersTest, AHingeHangsWhereItsCopyIsPut)
{
    // The hinge is listed before the body it needs, so the order in the text must not matter.
    const auto gate = Load("gate", R"([{"extras": {"components": [
        {"type": "HingeJoint", "axis": [0, 1, 0], "limits": {"min": -30, "max": 30},
         "spring": {"spring": 20, "damper": 2, "targetPosition": 90}},
        {"type": "BoxCollider", "center": [1, 0, 0], "size": [2, 1, 0.1]}, {"type": "RigidBody"}]}}])");
    ASSERT_TRUE(gate);

    SceneObject& copy = gate->Instantiate({5.0f, 5.0f, 5.0f}, Math::AngleAxis(100.0f, Axis::Up));
    RunSeconds(2.0f);
    EXPECT_THAT(copy.Position(), IsNear(Vec3(5.0f), 0.02f));
    // The spring aims at 90 degrees but stops at the limit of 30, counted from the copy's own
    // heading: 100 + 30 = 130.
    EXPECT_NEAR(copy.EulerAngles().y, 130.0f, 1.0f);
}

} // namespace
} // namespace Quarro::Testing
