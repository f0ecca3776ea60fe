/*
 * Checks the rotation, interpolation, rounding and damping helpers of Math and the evaluation of
 * Curve, with an eye to zero vectors, opposite directions and NaN. Rotations are compared by what
 * they do to an axis or by the angles read back from them, because several sets of angles can
 * stand for one rotation.
 */
#include "engine/base/Math.h"

#include "engine/base/Curve.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenY)
{
    EXPECT_THAT(Math::FromEuler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Math::FromEuler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    // Z takes Right to Up, X takes Up to Forward and Y takes Forward back to Right; another order
    // would end on another axis.
    EXPECT_THAT(Math::FromEuler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
    EXPECT_THAT(Math::FromEuler(90, 0, 90) * Axis::Right, IsNear(Axis::Forward));
}

TEST(Math, EulerAnglesReadBackFromZeroTo360)
{
    // A pitch of 120 folds to 60 with the other two angles turned by 180. At a pitch of 90 yaw and
    // roll share an axis, so 50 and 20 merge into a yaw of 30, and at -90 into 70.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, -30}, {350, 340, 330}}, {{0, 360, 0}, {0, 0, 0}},
        {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},        {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_THAT(Math::ToEuler(Math::FromEuler(given)), IsNear(expected, 0.01f));
    EXPECT_THAT(Math::ToEuler(Quat(0, 0, 0, 0)), IsNear(Vec3()));
}

TEST(Math, DegenerateDirectionsGiveUsableRotations)
{
    EXPECT_EQ(Math::LookRotation({}), Quat());
    for (const Vec3& direction : {Axis::Up, Axis::Down, Axis::Back, glm::normalize(Vec3(1, 2, 3))}) {
        EXPECT_THAT(Math::LookRotation(direction * 5.0f) * Axis::Forward, IsNear(direction));
        EXPECT_THAT(Math::FromToRotation(direction, -direction) * direction, IsNear(-direction));
    }
    // Direction and length are blended apart: lengths 1 and 3 meet at 2.
    EXPECT_THAT(Math::Slerp(Axis::Right, Axis::Forward * 3.0f, 0.5f), IsNear(glm::normalize(Vec3(1, 0, 1)) * 2.0f));
    EXPECT_THAT(Math::Slerp(Vec3(), Axis::Up, 0.5f), IsNear(Vec3(0, 0.5f, 0)));
}

TEST(Math, RoundsHalvesToEvenAndSurvivesAnyFloat)
{
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Math::RoundToInt(value), expected) << value;
}

TEST(Math, SmoothDampNeverPassesItsTarget)
{
    float value = 0.0f;
    // At this rate a single step of 0.03 would carry the value 15 units, far past the target.
    float rate = 500.0f;
    for (int step = 0; step < 100; ++step) {
        value = Math::SmoothDamp(value, 1.0f, rate, 0.3f, 0.03f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_NEAR(value, 1.0f, 1e-3f);
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds)
{
    // Both keys lie on the square of time, with its slopes 2 and 6, so time 1.5 must give 2.25.
    // Outside the keys the end values 1 and 9 hold.
    const Curve parabola{{1, 1, 2, 2}, {3, 9, 6, 6}};
    const std::pair<float, float> cases[] = {{0, 1}, {1.5f, 2.25f}, {2, 4}, {5, 9}};
    for (const auto& [time, expected] : cases)
        EXPECT_FLOAT_EQ(parabola.Evaluate(time), expected);
}

} // namespace
} // namespace Quarro::Testing
