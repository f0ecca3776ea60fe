/*
 * Compares two ways to find the distance, normal and contact point between a ball and another
 * shape: a closed form, BallSeparation, and Bullet's iterative search, SearchSeparation.
 * ExpectAgreement runs both on one pair and hands back the closed form's answer, which the first
 * test also holds against values worked out by hand. Other tests feed it random triangles,
 * triangles without area, and round or box-shaped targets. The last one covers pairs that the
 * closed form declines, where Separation must give what the search gives.
 */
#include "engine/physics/bullet/Separation.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <gtest/gtest.h>

#include <array>
#include <random>

namespace Quarro::Testing {
namespace {

using Physics::Impact;
using Physics::PlacedShape;

/// How near the closed form must come to what Bullet's search finds, in metres, and for the normal in its length.
constexpr double Agreement = 1e-7;
// The expected distances are those from the ball's centre to the target, less this radius, so a
// negative one is a depth.
constexpr double Radius = 0.3;

/// A ground mesh's pose far from the origin, tilted and turned.
const btTransform FarAndTurned(btQuaternion(btVector3(0.3, 1.0, 0.2).normalized(), 0.7), {2500.0, 10.0, -1800.0});

/// A triangle as the mesh walk hands it over: no margin, and the frame is its mesh's.
struct Triangle {
    Triangle(const btVector3& first, const btVector3& second, const btVector3& third) : Shape(first, second, third)
    {
        // Bullet gives convex shapes a margin by default, which would act as thickness and shift
        // the distances measured to the triangle.
        Shape.setMargin(0.0);
    }

    btTriangleShape Shape;
};

/// Both forms that a ball takes: the queries' capsule of no length and a sphere collider.
struct Balls {
    // Bullet's capsule height leaves out the round ends, so a height of 0 makes a plain ball.
    explicit Balls(double radius) : Capsule(radius, 0.0), Sphere(radius) {}

    // The pointers lead into this object, which must outlive their use.
    std::array<const btConvexShape*, 2> Both() const { return {&Capsule, &Sphere}; }

    btCapsuleShape Capsule;
    btSphereShape Sphere;
};

/// The closed form's answer, after checking it against the search's.
std::optional<Impact> ExpectAgreement(const btConvexShape& ball, const btVector3& center, const PlacedShape& target)
{
    const PlacedShape placed{ball, btTransform(btQuaternion::getIdentity(), center)};
    const std::optional<Impact> exact = Physics::BallSeparation(placed, target);
    const std::optional<Impact> searched = Physics::SearchSeparation(placed, target);
    EXPECT_TRUE(exact);
    EXPECT_TRUE(searched);
    // With either answer absent there is nothing to compare. The caller gets the closed form's
    // result as it is and must check it before reading it.
    if (!exact || !searched)
        return exact;
    // This bound at coordinates in the thousands needs Bullet built with double precision:
    // neighbouring floats near 2500 are already about 0.0002 apart.
    EXPECT_NEAR(exact->Distance, searched->Distance, Agreement);
    EXPECT_LT(exact->Normal.distance(searched->Normal), Agreement);
    EXPECT_LT(exact->Point.distance(searched->Point), Agreement);
    return exact;
}

btVector3 RandomPoint(std::mt19937& random, double reach)
{
    // The reach holds for each axis by itself, so the points fill a cube rather than a ball.
    std::uniform_real_distribution<double> along(-reach, reach);
    return {along(random), along(random), along(random)};
}

btTransform RandomPose(std::mt19937& random)
{
    std::uniform_real_distribution<double> angle(0.0, 2.0 * SIMD_PI);
    const btVector3 axis = RandomPoint(random, 1.0) + btVector3(0.0, 1e-3, 0.0);
    return btTransform(btQuaternion(axis.normalized(), angle(random)), RandomPoint(random, 5000.0));
}

TEST(SeparationTest, ABallMeetsATriangleWhereTheSearchFindsIt)
{
    // The triangle lies level and faces up; its far edge runs along z = -1 and its tip is at z = 2.
    const Triangle triangle({-1.0, 0.0, -1.0}, {0.0, 0.0, 2.0}, {1.0, 0.0, -1.0});
    // The normal points from the triangle to the ball's centre. For the case above and beyond the
    // edge, the nearest point to (0, 1, -2) is (0, 0, -1); the offset (0, 1, -1) has length
    // sqrt(2), so the distance is 1.414 - 0.3 = 1.114.
    const struct {
        const char* Name;
        btVector3 Center;
        double Distance;
        btVector3 Normal;
    } cases[] = {
        {"above", {0.0, 1.0, 0.0}, 1.0 - Radius, {0.0, 1.0, 0.0}},
        {"touching", {0.2, Radius, 0.1}, 0.0, {0.0, 1.0, 0.0}},
        {"sunk in", {0.2, 0.1, 0.0}, 0.1 - Radius, {0.0, 1.0, 0.0}},
        {"nearly through", {-0.4, 1e-5, 0.3}, 1e-5 - Radius, {0.0, 1.0, 0.0}},
        {"below", {0.0, -0.5, 0.0}, 0.5 - Radius, {0.0, -1.0, 0.0}},
        {"beside the edge", {0.5, 0.0, -2.0}, 1.0 - Radius, {0.0, 0.0, -1.0}},
        {"above and beyond the edge",
         {0.0, 1.0, -2.0},
         std::sqrt(2.0) - Radius,
         btVector3(0.0, 1.0, -1.0) / std::sqrt(2.0)},
        {"sunk in at the edge", {0.0, 0.1, -1.1}, std::sqrt(0.02) - Radius, btVector3(0.0, 1.0, -1.0) / std::sqrt(2.0)},
        {"beyond the tip", {0.0, 0.5, 3.0}, std::sqrt(1.25) - Radius, btVector3(0.0, 0.5, 1.0) / std::sqrt(1.25)},
        {"beyond a corner", {2.0, -1.0, -2.0}, std::sqrt(3.0) - Radius, btVector3(1.0, -1.0, -1.0) / std::sqrt(3.0)},
    };
    const Balls balls(Radius);
    for (const btTransform& pose : {btTransform::getIdentity(), FarAndTurned}) {
        const PlacedShape target{triangle.Shape, pose};
        for (const auto& [name, center, distance, normal] : cases) {
            for (const btConvexShape* ball : balls.Both()) {
                SCOPED_TRACE(testing::Message() << name << ", " << ball->getName());
                const std::optional<Impact> exact = ExpectAgreement(*ball, pose(center), target);
                ASSERT_TRUE(exact);
                // The closed form is held more tightly to the worked values, to 1e-9, than to the
                // search.
                EXPECT_NEAR(exact->Distance, distance, 1e-9);
                EXPECT_LT(exact->Normal.distance(pose.getBasis() * normal), 1e-9);
                // In its own frame the triangle lies in the plane y = 0, so the point's offset
                // from the pose's origin has no part along the turned y axis.
                EXPECT_NEAR((exact->Point - pose.getOrigin()).dot(pose.getBasis() * btVector3(0.0, 1.0, 0.0)), 0.0,
                            1e-9)
                    << "the point lies on the triangle";
            }
        }
    }
}

TEST(SeparationTest, TheClosedFormAgreesWithTheSearchOnAnyTriangleAnywhere)
{
    // The fixed seed makes a failing attempt, named by the trace, come up again in the next run.
    std::mt19937 random(11);
    std::uniform_real_distribution<double> radius(0.01, 1.0);
    for (int attempt = 0; attempt < 2000; ++attempt) {
        SCOPED_TRACE(attempt);
        const Triangle triangle(RandomPoint(random, 2.0), RandomPoint(random, 2.0), RandomPoint(random, 2.0));
        const btTransform pose = RandomPose(random);
        const Balls balls(radius(random));
        // Centres reach up to 3 on each axis and corners up to 2, so balls land over faces, beside
        // edges, beyond corners and in the triangle itself.
        const btVector3 center = pose(RandomPoint(random, 3.0));
        ExpectAgreement(*balls.Both()[attempt % 2], center, {triangle.Shape, pose});
    }
}

TEST(SeparationTest, ATriangleOfNoAreaIsMetAsTheSegmentOrPointThatItIs)
{
    // These are a corner on the opposite edge, two equal corners, a sliver 1e-12 high and three
    // equal corners. Their cross product is zero or nearly so and gives no usable face normal, so
    // the answer has to come from the edges or corners.
    const Triangle cases[] = {
        {{-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.2, 0.0, 0.0}},
        {{-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},
        {{-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 1e-12, 0.0}},
        {{0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}},
    };
    const btVector3 centers[] = {{0.0, 1.0, 0.0}, {3.0, 0.5, 0.0}, {-1.5, 0.0, 0.2}, {0.3, -0.2, 0.1}};
    const Balls balls(Radius);
    for (const Triangle& triangle : cases) {
        for (const btVector3& center : centers) {
            SCOPED_TRACE(testing::Message() << "at " << center.x() << ' ' << center.y() << ' ' << center.z());
            ExpectAgreement(balls.Capsule, FarAndTurned(center), {triangle.Shape, FarAndTurned});
        }
    }
}

TEST(SeparationTest, ABallMeetsBallsCapsulesAndBoxesWhereTheSearchFindsThem)
{
    const btSphereShape sphere(0.5);
    const btCapsuleShapeZ capsule(0.2, 1.0);
    btBoxShape box({0.5, 1.0, 2.0});
    // The margin lies within the box's size: the faces stay at 0.5, 1 and 2 while the core ends
    // 0.01 short of them. The centre at x = 0.495 is thus inside the box but still outside its
    // core, and the distance there is -0.005 - 0.3 = -0.305.
    box.setMargin(0.01);
    const btCollisionShape* targets[] = {&sphere, &capsule, &box};
    // The second centre, for example, is 2.4 - 0.5 - 0.3 = 1.6 from the sphere, 2.4 - 0.7 - 0.3 =
    // 1.4 from the capsule and 2.4 - 2 - 0.3 = 0.1 from the box.
    const btVector3 centers[] = {
        {1.5, 0.0, 0.0}, {0.0, 0.0, 2.4}, {1.0, 1.5, 0.0},    {1.0, 1.5, 2.5},
        {0.6, 0.2, 0.3}, {0.1, 0.1, 2.1}, {0.495, 0.0, -0.3}, {0.0, -1.2, 1.9},
    };
    const Balls balls(Radius);
    for (const btCollisionShape* target : targets) {
        for (const btVector3& center : centers) {
            SCOPED_TRACE(testing::Message()
                         << target->getName() << " at " << center.x() << ' ' << center.y() << ' ' << center.z());
            ExpectAgreement(balls.Capsule, FarAndTurned(center), {*target, FarAndTurned});
        }
    }
}

TEST(SeparationTest, TheSearchSettlesABallWhoseCentreLiesOnTheOtherOrAnyOtherPair)
{
    // The search's normal there is whatever its own overlap measure makes of a flat difference of shapes; the sweeps
    // must keep meeting that answer.
    const Triangle triangle({-1.0, 0.0, -1.0}, {0.0, 0.0, 2.0}, {1.0, 0.0, -1.0});
    const btSphereShape sphere(0.5);
    const btCapsuleShapeZ capsule(0.2, 1.0);
    btBoxShape box({0.5, 1.0, 2.0});
    // With the centre on the target there is no direction from one to the other to take a normal
    // from. A height of 1e-7 above the face already counts as on it, whereas the 1e-5 of the first
    // test does not.
    const struct {
        const btCollisionShape& Target;
        btVector3 Center;
    } onCores[] = {
        {triangle.Shape, {0.5, 0.0, 0.0}}, {triangle.Shape, {0.0, 0.0, -1.0}},
        {triangle.Shape, {0.0, 0.0, 2.0}}, {triangle.Shape, {0.2, 1e-7, 0.0}},
        {sphere, {0.0, 0.0, 0.0}},         {capsule, {0.0, 0.0, 0.3}},
        {box, {0.1, -0.4, 1.0}},
    };
    const Balls balls(Radius);
    for (const auto& [target, center] : onCores) {
        const PlacedShape ball{balls.Sphere, btTransform(btQuaternion::getIdentity(), FarAndTurned(center))};
        const PlacedShape placed{target, FarAndTurned};
        EXPECT_FALSE(Physics::BallSeparation(ball, placed)) << target.getName();
        const std::optional<Impact> searched = Physics::SearchSeparation(ball, placed);
        // The search may find no answer either, and Separation must then return none as well.
        ASSERT_EQ(Physics::Separation(ball, placed).has_value(), searched.has_value());
        if (searched)
            EXPECT_EQ(Physics::Separation(ball, placed)->Normal, searched->Normal);
    }

    const btCapsuleShape longCapsule(Radius, 1.0);
    const btBoxShape cube({Radius, Radius, Radius});
    const std::array<const btCollisionShape*, 2> others{&longCapsule, &cube};
    for (const btCollisionShape* other : others) {
        // The mover's centre is 1 m above the triangle along its normal. The capsule reaches down
        // 0.5 + 0.3, which leaves 0.2; the cube reaches down 0.3, which leaves 0.7.
        const PlacedShape mover{*other, FarAndTurned * btTransform(btQuaternion::getIdentity(), {0.0, 1.0, 0.0})};
        EXPECT_FALSE(Physics::BallSeparation(mover, {triangle.Shape, FarAndTurned})) << other->getName();
        EXPECT_NEAR(Physics::Separation(mover, {triangle.Shape, FarAndTurned}).value().Distance,
                    other == &cube ? 1.0 - Radius : 1.0 - 0.5 - Radius, 1e-3);
    }
}

} // namespace
} // namespace Quarro::Testing
