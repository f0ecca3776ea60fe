/*
 * Walks a character mover through small scenes of kerbs, stairs, slopes, walls and platforms and
 * checks where its feet end up. Each scene is built relative to a distant origin, and the
 * character is driven in fixed steps of 0.03 s. While it moves, the fixture counts landings and
 * steps spent off walkable ground. Placing the character lets it settle and then clears both
 * counts, so a test sees only what happens afterwards.
 */
#include "engine/physics/CharacterMover.h"

#include "tests/engine/physics/PhysicsFixture.h"

#include <random>

namespace Quarro::Testing {
namespace {

/// Far from the origin, where floats are coarse.
constexpr Vec3 Origin{2000.0f, 10.0f, -1500.0f};

class CharacterMoverTest : public PhysicsFixture {
protected:
    void SetUp() override
    {
        // A side of 200 m in 40 cells gives quads of 5 m, so longer walks cross the seams between
        // triangles.
        AddMeshGround(Origin, 200.0f, 40);
        m_Mover.SlopeLimit = 60.0f;
        m_Mover.Body().SetMass(60.0f);
        m_Mover.SetDimensions(0.35f, 1.8f);
        m_Landed = m_Mover.OnFoundGround.Subscribe([this](const GroundContact&) { ++m_Landings; });
        Place({});
    }

    void Place(Vec3 position)
    {
        m_Mover.Reset();
        m_Mover.SetPosition(Origin + position);
        // Ten steps at rest let the character settle on what is beneath it. The counts are cleared
        // only after that, or the settling would show up as a landing and as air steps.
        Walk({}, 0.3f);
        m_Landings = m_AirSteps = 0;
    }

    /// Drives the mover as the game does: drag on the ground, a one-move velocity and gravity.
    void Walk(Vec3 velocity, float seconds)
    {
        // Time is rounded to whole steps: 0.25 s is 8.33 steps and becomes 8. Distances in the
        // tests can therefore be a fraction of a step off.
        for (int step = 0; step < Math::RoundToInt(seconds / StepSeconds); ++step) {
            RunSteps();
            m_Mover.SetVelocity(m_Mover.Velocity() * (m_Mover.IsOnGround() ? 0.7f : 1.0f) +
                                Physics::Gravity * StepSeconds);
            // This velocity holds for one move, so it is given again in each step. Without it the
            // character stops instead of coasting.
            m_Mover.AddOneMoveVelocity(velocity);
            m_Mover.Move(StepSeconds);
            m_AirSteps += m_Mover.IsOnWalkableGround() ? 0 : 1;
        }
    }

    void Jump()
    {
        // The pause keeps the ground constraint from holding the character down as it takes off.
        // An acceleration of 120 over one step of 0.03 s gives 3.6 m/s upwards.
        m_Mover.PauseGroundConstraint(0.25f);
        m_Mover.AddForce(Axis::Up * 120.0f, ForceMode::Acceleration);
    }

    /// A plane that rises towards +z from 2 m ahead.
    static Collider& AddSlope(float degrees)
    {
        Collider& slope = AddMeshGround(Origin + Axis::Forward * 2.0f, 40.0f, 7);
        // The plane turns about its centre, so its near half dips below the ground and the two
        // surfaces cross at z = 2.
        slope.Object().SetEulerAngles({-degrees, 0.0f, 0.0f});
        return slope;
    }

    Vec3 Feet() const { return m_Mover.Position() - Origin; }

    // The fixture's base, and with it the physics world, is built before this member, so the world
    // is there when the component is created.
    CharacterMover& m_Mover = SceneObject::Create("Character").AddComponent<CharacterMover>();
    Subscription m_Landed;
    int m_Landings = 0;
    int m_AirSteps = 0;
};

TEST_F(CharacterMoverTest, WalksStraightAtItsSpeedAndStopsAtOnce)
{
    // 3 s at (3, 0, 4) m/s leads to (9, 0, 12). The second of standing still that follows must add
    // nothing to it.
    Walk({3.0f, 0.0f, 4.0f}, 3.0f);
    EXPECT_THAT(m_Mover.Velocity(), IsNear(Vec3(3.0f, 0.0f, 4.0f)));
    Walk({}, 1.0f);
    EXPECT_THAT(Feet(), IsNear(Vec3(9.0f, 0.0f, 12.0f), 0.02f));
    EXPECT_EQ(m_AirSteps, 0);
}

TEST_F(CharacterMoverTest, StepsUpAndDownWhatIsLowEnoughAtAnySpeedAndAngle)
{
    for (const float height : {0.05f, 0.15f, 0.3f, 0.44f, 0.5f, 1.0f}) {
        // The kerb reaches from z = 1 to z = 3 and is 100 m wide, so that even the slanting walk
        // cannot get round its end.
        Collider& kerb = AddMeshBlock(Origin + Vec3(0.0f, height / 2.0f, 2.0f), {100.0f, height, 2.0f});
        for (const Vec3& velocity : {Vec3(0.0f, 0.0f, 0.6f), Vec3(0.0f, 0.0f, 8.0f), Vec3(4.0f, 0.0f, 1.5f)}) {
            SCOPED_TRACE(testing::Message() << height << " m at " << velocity.z);
            const bool isLow = height < 0.45f;
            Place({});
            // The first walk ends at z = 2, in the middle of the kerb, and the second 2.4 m
            // further on, past it. At 8 m/s that is 8 + 10 steps of 0.24 m, or 4.32 m, hence the
            // wide tolerance.
            Walk(velocity, 2.0f / velocity.z);
            EXPECT_NEAR(Feet().y, isLow ? height : 0.0f, 0.02f);
            Walk(velocity, 2.4f / velocity.z);
            // A kerb that is too high stops the body's 0.35 m radius just short of the face at z =
            // 1, at 0.64.
            EXPECT_NEAR(Feet().z, isLow ? 4.4f : 0.64f, isLow ? 0.25f : 0.02f);
            EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
            // Sideways progress is checked for high kerbs too: the character must slide along the
            // face at full sideways speed.
            EXPECT_NEAR(Feet().x, velocity.x * 4.4f / velocity.z, 0.3f);
            EXPECT_EQ(m_AirSteps, 0);
        }
        // A kerb left enabled would stand in the way of the next height.
        kerb.SetEnabled(false);
    }
}

TEST_F(CharacterMoverTest, RunsUpAndDownStairsWithoutLeavingThem)
{
    for (int i = 0; i < 12; ++i) {
        const auto step = static_cast<float>(i);
        // Block i has its top at 0.2 * (i + 1) and its near face at 1 + 0.28 * i. The last one
        // starts at z = 4.08 with its top at 2.4 m, where the climb of 6.3 m ends.
        AddMeshBlock(Origin + Vec3(0.0f, 0.1f + 0.2f * step, 11.0f + 0.28f * step), {3.0f, 0.2f, 20.0f});
    }
    for (const float speed : {1.5f, 7.0f}) {
        Walk(Axis::Forward * speed, 6.3f / speed);
        EXPECT_THAT(Feet(), IsNear(Vec3(0.0f, 2.4f, 6.3f), 0.2f));
        Walk(Axis::Back * speed, 6.3f / speed);
        EXPECT_THAT(Feet(), IsNear(Vec3(), 0.2f));
        EXPECT_EQ(m_AirSteps, 0);
    }
}

TEST_F(CharacterMoverTest, StandsOnSlopesUpToTheLimitAndCannotGainOnSteeperOnes)
{
    for (const float degrees : {20.0f, 45.0f, 58.0f, 63.0f, 80.0f}) {
        SCOPED_TRACE(degrees);
        Collider& slope = AddSlope(degrees);
        Place({});
        Walk(Axis::Forward * 3.0f, 2.0f);
        if (degrees < 60.0f) {
            // 3 m/s for 2 s covers 6 m measured along the ground, so climbing does not slow the
            // horizontal speed.
            EXPECT_NEAR(Feet().z, 6.0f, 0.1f);
            const Vec3 standing = Feet();
            Walk({}, 2.0f);
            EXPECT_THAT(Feet(), IsNear(standing, 0.005f));
            // Walks back down to level ground, so the checks below hold for gentle and steep
            // slopes alike.
            Walk(Axis::Back * 6.0f, 1.0f);
        }
        EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
        EXPECT_EQ(m_AirSteps, 0);

        if (degrees > 60.0f) {
            // Jumping at a slope that is too steep must not win height either: the character ends
            // on the ground, and touching the slope does not count as a landing.
            Jump();
            Walk(Axis::Forward * 5.0f, 2.0f);
            EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
            EXPECT_EQ(m_Landings, 1);
        }
        slope.SetEnabled(false);
    }
}

TEST_F(CharacterMoverTest, SlidesAlongAWallAndRestsInACorner)
{
    AddMeshBlock(Origin + Vec3(0.0f, 2.0f, 1.5f), {40.0f, 4.0f, 1.0f});
    AddBlock(Origin + Vec3(8.0f, 2.0f, 0.0f), {0.2f, 4.0f, 20.0f}).Object().SetEulerAngles({0.0f, 40.0f, 0.0f});
    Walk({3.0f, 0.0f, 3.0f}, 1.5f);
    // The wall's face is at z = 1. Forward motion ends there, while x still gains the full 3 * 1.5
    // = 4.5 m.
    EXPECT_THAT(Feet(), IsNear(Vec3(4.5f, 0.0f, 0.64f), 0.03f));
    Walk({3.0f, 0.0f, 3.0f}, 2.0f);
    const Vec3 cornered = Feet();
    // One more step into the corner must neither creep nor jitter, and the velocity must show the
    // standstill, not the push.
    Walk({3.0f, 0.0f, 3.0f}, 0.03f);
    EXPECT_THAT(Feet(), IsNear(cornered, 0.001f));
    EXPECT_THAT(m_Mover.Velocity(), IsNear(Vec3(), 0.01f));
}

TEST_F(CharacterMoverTest, JumpsFallsOffLedgesAndLandsOnceEach)
{
    Jump();
    Walk({}, 0.36f);
    // After 12 steps, near the top of the jump, 3.6 m/s less gravity in each step has added up to
    // about 0.61 m.
    EXPECT_NEAR(Feet().y, 0.61f, 0.05f);
    Walk({}, 1.0f);
    EXPECT_EQ(m_Landings, 1);

    AddBlock(Origin + Vec3(0.0f, 1.5f, 0.0f), {2.0f, 3.0f, 2.0f});
    // The block ends at z = 1, so the centre is 0.25 m past the edge, within the radius of 0.35 m.
    // The walk of 0.15 m below takes it to 0.40 m, and it falls.
    Place({0.0f, 3.0f, 1.25f});
    Walk({}, 1.0f);
    EXPECT_EQ(m_AirSteps, 0) << "it perches on the edge";
    Walk(Axis::Forward, 0.15f);
    Walk({}, 1.5f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);
    EXPECT_EQ(m_Landings, 1);

    EXPECT_FALSE(m_Mover.IsObstructed(1.8f, 0.5f));
    // The cube's underside is 2.6 - 0.5 = 2.1 m above the feet: clear of a 1.8 m body, but within
    // 1.8 + 0.5 = 2.3 m.
    AddBlock(m_Mover.Position() + Axis::Up * 2.6f, Vec3(1.0f));
    EXPECT_TRUE(m_Mover.IsObstructed(1.8f, 0.5f));
}

TEST_F(CharacterMoverTest, ComesOutOfTheGroundAndNeverFallsThrough)
{
    for (const float depth : {0.1f, 0.5f, 1.0f, 1.4f}) {
        Place(Axis::Down * depth);
        EXPECT_NEAR(Feet().y, 0.0f, 0.02f) << depth;
    }

    Place(Axis::Up * 50.0f);
    // At 500 m/s a step covers 15 m, so the character would jump clean over a thin mesh if only
    // its end positions were tested. The velocity is set after Place, which resets the mover.
    m_Mover.SetVelocity(Axis::Down * 500.0f);
    Walk({}, 0.3f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.02f);

    // A fixed seed gives the same course each time one build runs, so a failing turn can be found
    // again.
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int i = 0; i < 60; ++i) {
        const Vec3 size(between(0.1f, 3.0f), between(0.1f, 2.0f), between(0.1f, 3.0f));
        AddMeshBlock(Origin + Vec3(between(1.5f, 12.0f), 0.0f, between(-6.0f, 6.0f)), size)
            .Object()
            .SetEulerAngles({between(0.0f, 90.0f), between(0.0f, 360.0f), 0.0f});
    }
    for (int turn = 0; turn < 400; ++turn) {
        if (turn % 3 == 0 && m_Mover.IsOnWalkableGround())
            Jump();
        const Vec3 goal(between(0.0f, 13.0f), Feet().y, between(-6.0f, 6.0f));
        Walk(Math::Normalized(goal - Feet()) * between(1.0f, 9.0f), 0.45f);
        ASSERT_GT(Feet().y, -0.01f);
        // The same shape as the character but 1 cm thinner, so that touching a block does not
        // count as being inside it.
        const Physics::Capsule inner{m_Mover.Position() + Axis::Up * 0.35f, m_Mover.Position() + Axis::Up * 1.45f,
                                     0.34f};
        ASSERT_THAT(Physics::Overlap(inner, {.IgnoredBody = &m_Mover.Body()}), testing::IsEmpty()) << turn;
        if (turn % 10 == 0) {
            // Two seconds of rest must bring the character down onto something walkable, not leave
            // it wedged between blocks.
            Walk({}, 2.0f);
            ASSERT_TRUE(m_Mover.IsOnWalkableGround()) << "it hangs in the air at turn " << turn;
        }
    }
}

TEST_F(CharacterMoverTest, AJumpOnAMovingPlatformLandsWhereItBegan)
{
    RigidBody& ferry = AddCrate(Origin + Vec3(0.0f, 1.0f, 0.0f), {4.0f, 0.2f, 4.0f});
    ferry.SetKinematic(true);
    Place({0.0f, 1.1f, 0.0f});
    for (int step = 0; step < 60; ++step) {
        // The move is requested before Walk, whose physics step carries it out. The ferry advances
        // 0.24 m a step, and the jump must keep that speed to come down on the same spot.
        ferry.MovePosition(ferry.Position() + Axis::Forward * 8.0f * StepSeconds);
        if (step == 10)
            Jump();
        Walk({}, StepSeconds);
    }
    EXPECT_EQ(m_Landings, 1);
    EXPECT_THAT(m_Mover.Position() - ferry.Position(), IsNear(Vec3(0.0f, 0.1f, 0.0f), 0.1f));
}

TEST_F(CharacterMoverTest, RidesAPlatformAndPushesACrateButNotACar)
{
    RigidBody& lift = AddCrate(Origin + Vec3(0.0f, 1.0f, 0.0f), {4.0f, 0.2f, 4.0f});
    lift.SetKinematic(true);
    Place({0.0f, 1.1f, 1.0f});
    for (int step = 0; step < 90; ++step) {
        lift.MovePosition(lift.Position() + Vec3(0.1f, 0.05f, 0.0f));
        lift.MoveRotation(Math::AngleAxis(1.0f, Axis::Up) * lift.Rotation());
        Walk({}, StepSeconds);
    }
    // 90 steps carry the lift by (9, 4.5, 0) and turn it by 90 degrees. The character stood 1 m
    // ahead of the centre, which becomes 1 m to the side: x = 9 + 1, y = 1.1 + 4.5, z = 0.
    EXPECT_THAT(Feet(), IsNear(Vec3(10.0f, 5.6f, 0.0f), 0.05f));
    EXPECT_NEAR(Math::ToEuler(m_Mover.Rotation()).y, 90.0f, 0.5f);

    RigidBody& crate = AddCrate(Origin + Vec3(0.0f, 0.5f, 2.0f));
    RigidBody& car = AddCrate(Origin + Vec3(0.0f, 0.7f, -3.0f), {4.0f, 1.4f, 2.0f});
    crate.SetMass(20.0f);
    car.SetMass(1500.0f);
    Place({});
    Walk(Axis::Back * 7.0f, 2.0f);
    Walk(Axis::Forward * 2.0f, 3.0f);
    EXPECT_NEAR(car.Position().z - Origin.z, -3.0f, 0.03f);
    EXPECT_GT(crate.Position().z - Origin.z, 3.0f);

    m_Mover.IgnoreCollision(car);
    Walk(Axis::Back * 5.0f, 2.0f);
    // The car's far side is at z = -4, so the character has passed right through it.
    EXPECT_LT(Feet().z, -4.5f);
}

} // namespace
} // namespace Quarro::Testing
