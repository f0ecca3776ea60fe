/*
 * Checks that setting the clock moves the sun and the moon to matching places and tells listeners,
 * and that the calendar sums behind it hold. The clock component is created first, then each case
 * sets an hour and reads the results at once, without running a frame.
 */
#include "client/world/time/WorldTime.h"

#include "client/world/time/SolarModel.h"
#include "tests/support/Matchers.h"
#include "tests/support/RuntimeFixture.h"

namespace Quarro::Testing {
namespace {

using WorldTimeTest = RuntimeFixture;

TEST_F(WorldTimeTest, TheSunRisesAtNineAndIsHighestAtFifteenWithTheMoonOpposite)
{
    struct Case {
        int Hour;
        float SolarTime;
        bool IsNight;
    };
    SceneObject::Create("World Time").AddComponent<WorldTime>();
    // Read before any Set, so these belong to the hour that the clock starts with. 90 minus the
    // angle to straight up is the sun's height above the horizon.
    EXPECT_NEAR(WorldTime::LunarTime(), 0.24f, 0.01f);
    EXPECT_NEAR(90.0f - Math::Angle(-WorldTime::Sun().Forward(), Axis::Up), 41.0f, 1.0f);
    EXPECT_GT(WorldTime::Sun().Position().x, 0.0f) << "the morning sun is in the east";

    int updates = 0;
    const Subscription counting = WorldTime::OnTimeUpdate.Subscribe([&] { ++updates; });
    // 15 is set twice because an unchanged hour must still notify, and 39 wraps to 39 - 24 = 15.
    const Case cases[] = {{15, 0.87f, false}, {15, 0.87f, false}, {12, 0.72f, false}, {9, 0.48f, false},
                          {3, 0.08f, true},   {6, 0.24f, true},   {39, 0.87f, false}};
    for (const auto& [hour, solarTime, isNight] : cases) {
        WorldTime::Set(hour, 0);
        EXPECT_NEAR(WorldTime::SolarTime(), solarTime, 0.01f) << hour;
        EXPECT_EQ(WorldTime::IsNight(), isNight) << hour;
        EXPECT_THAT(WorldTime::Moon().Forward(), IsNear(-WorldTime::Sun().Forward()));
    }
    EXPECT_EQ(updates, std::ssize(cases));

    WorldTime::Set(8, 30);
    RunSeconds(5.0f);
    // Five seconds pass and the time stays at 8:30, so the clock doesn't run by itself here.
    EXPECT_NEAR(WorldTime::TimeOfDay(), 8.5f, 1e-4f);
}

TEST(SolarModel, CountsDaysFromTheYear2000AndWrapsAngles)
{
    EXPECT_EQ(SolarModel::GetJulianDate(2000, 1, 1, 0.0f), 1.0f);
    // 23 years of 365 days and 6 leap days make 8401, the five months to June add 151, the count
    // starts at 1, and noon adds a half.
    EXPECT_EQ(SolarModel::GetJulianDate(2023, 6, 1, 12.0f), 8553.5f);
    EXPECT_NEAR(SolarModel::CorrectAngle(-0.5f * Math::Pi), 1.5f * Math::Pi, 1e-5f);
    EXPECT_NEAR(SolarModel::CorrectAngle(5.0f * Math::Pi), Math::Pi, 1e-5f);
}

} // namespace
} // namespace Quarro::Testing
