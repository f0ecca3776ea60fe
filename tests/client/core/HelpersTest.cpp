/*
 * Checks the edge cases of the small helpers with inputs whose results can be worked out by hand.
 * The plain tests call functions or short-lived objects directly, while those on SceneHelpers need
 * the runtime for its scene and clock. There RunFrames sets the frame time that a helper then
 * reads.
 */
#include "client/core/helpers/BitReader.h"
#include "client/core/helpers/ComponentShell.h"
#include "client/core/helpers/DelayedDestroy.h"
#include "client/core/helpers/Identificators.h"
#include "client/core/helpers/PID.h"
#include "client/core/helpers/TransformEx.h"
#include "client/core/helpers/Utils.h"
#include "client/core/helpers/Vector3Ex.h"
#include "client/core/helpers/general/Rectangles.h"
#include "client/core/helpers/general/Sequences.h"
#include "client/core/helpers/general/Transforms.h"
#include "client/core/helpers/general/Values.h"
#include "engine/base/Files.h"
#include "tests/support/Matchers.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace Quarro::Testing {
namespace {

TEST(Utils, HashesHaveTheCaseThatServersCompare)
{
    const TemporaryFolder folder;
    Files::Write(folder / "file", "abc");
    EXPECT_EQ(Utils::Hash("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(Utils::CalculateMD5(folder / "file"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_ANY_THROW(Utils::CalculateMD5(folder / "missing"));
}

TEST(Utils, AnglesWrapAtTheirSeams)
{
    // 540 less one turn is 180, and that seam reads as -180. ToBiPolar flips -180 to 180 in the
    // same way.
    EXPECT_EQ(Utils::NormalizeAngle(540.0f), -180.0f);
    EXPECT_THAT(Vector3Ex::ToBiPolar({190, -190, 540}), IsNear(Vec3(-170, 170, -180)));
    EXPECT_THAT(Vector3Ex::ToBiPolar({-180, 360, 10}), IsNear(Vec3(180, 0, 10)));
}

TEST(Vector3Ex, AWalkFollowsTheSlopeAtItsOwnSpeed)
{
    // The slope's normal leans towards -Z, so a walk along +Z climbs. Its speed stays 2, where a
    // bare projection onto the slope would shorten it to about 1.41.
    const Vec3 uphill = glm::normalize(Vec3(0, 1, -1));
    EXPECT_THAT(Vector3Ex::tangentTo({0, 0, 2}, uphill, Axis::Up), IsNear(glm::normalize(Vec3(0, 1, 1)) * 2.0f));
}

TEST(BitReader, ReadsFromTheTopBitAndStopsAtTheEnd)
{
    // 0xB4 is 10110100: the top two bits give 2 and the other six, 110100, give 52. After the
    // failed seek only bit 7 is left, so a read of two bits throws.
    BitReader reader(0xB4);
    EXPECT_EQ(reader.Read(2), 2u);
    EXPECT_EQ(reader.Read(6), 52u);
    EXPECT_EQ(reader.Read(), -1);
    EXPECT_FALSE(reader.Seek(5));
    EXPECT_EQ(reader.Position, 7);
    EXPECT_THROW(reader.Read(2), std::out_of_range);
}

TEST(Identificators, ReuseFreedIdsFirst)
{
    Identificators ids;
    std::vector<int> given{ids.Get(), ids.Get()};
    ids.Remove(1);
    given.insert(given.end(), {ids.Get(), ids.Get()});
    EXPECT_THAT(given, testing::ElementsAre(1, 2, 1, 3));
}

TEST(PID, DoesNotWindUpOrKickWhenTheSetPointMoves)
{
    // The gains are 0, 1 and 10, the limits -1 and 1. An error of 100 leaves the integral at 1, so
    // the next error of -0.5 brings it to 0.5 at once. The derivative follows the process variable
    // alone: its rise of 0.1 adds -1 to an integral of -0.1, and the sum is cut to -1.
    PID pid(0.0f, 1.0f, 10.0f, -1.0f, 1.0f);
    pid.SetPoint = 100.0f;
    EXPECT_EQ(pid.ControlVariable(1.0f), 1.0f);
    pid.SetPoint = -0.5f;
    EXPECT_EQ(pid.ControlVariable(1.0f), 0.5f);
    pid.SetProcessVariable(0.1f);
    EXPECT_FLOAT_EQ(pid.ControlVariable(1.0f), -1.0f);
}

using SceneHelpers = RuntimeFixture;

TEST_F(SceneHelpers, AnAxisReturnsTwiceAsFastAsItRises)
{
    RunFrames(1, 0.1f);
    // One frame of 0.1 s at speed 1 rises by 0.1 but returns by 0.2. A target nearer than the
    // step, such as 0.55, is hit exactly.
    const std::pair<float, float> cases[] = {{1.0f, 0.6f}, {0.0f, 0.3f}, {-1.0f, 0.3f}, {0.55f, 0.55f}};
    for (const auto& [target, expected] : cases) {
        float axis = 0.5f;
        Utils::SmoothAxis(axis, target, 1.0f);
        EXPECT_FLOAT_EQ(axis, expected) << target;
    }
}

TEST_F(SceneHelpers, ADelayedDestructionCountsRealTimeAndReleasesItsAsset)
{
    Time::SetScale(0.0f);
    const auto asset = std::make_shared<int>();
    const Handle<DelayedDestroy> effect = &SceneObject::Create("effect").AddComponent<DelayedDestroy>();
    effect->DelayTime = 5.0f;
    effect->AssetHandle = asset;

    RunFrames(5, 1.0f);
    EXPECT_TRUE(effect);
    RunFrames(1, 1.0f);
    EXPECT_EQ(asset.use_count(), 1);
}

TEST_F(SceneHelpers, AShellEnablesOnlyWhatIsActiveAndNotCulled)
{
    Component& lamp = SceneObject::Create("lamp").AddComponent<Component>();
    ComponentShell shell(lamp);
    shell.SetCulled(true);
    shell.SetActive(true);
    EXPECT_FALSE(lamp.IsEnabled());
    shell.SetCulled(false);
    EXPECT_TRUE(lamp.IsEnabled());
}

TEST(GeneralHelpers, RectanglesSequencesAndDirections)
{
    const Rect square{0, 0, 4, 4};
    EXPECT_EQ(F::Intersection(square, {2, 3, 9, 9}), (Rect{2, 3, 2, 1}));
    EXPECT_EQ(F::Intersection(square, {5, 5, 1, 1}).Size(), Vec2());
    EXPECT_EQ(F::Normalized({1, 2, 2, 2}, square), (Rect{0.25f, 0.5f, 0.5f, 0.5f}));

    // The first of equals wins: 13 has the same last digit as 3 and is dropped, and -5 comes
    // before 5.
    EXPECT_EQ(F::DistinctBy(std::vector{3, 13, 4}, [](int n) { return n % 10; }), (std::vector{3, 4}));
    EXPECT_EQ(F::MaxAbs(std::vector{2.0f, -5.0f, 5.0f}), -5.0f);
    EXPECT_EQ(F::FromHex<int>("fF"), 255);

    EXPECT_NEAR(F::ClampDirection({1, 0, 0}, {0, 0, 1}, 30.0f).x, 0.5f, 1e-4f);
}

} // namespace
} // namespace Quarro::Testing
