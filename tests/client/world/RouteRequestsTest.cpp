/*
 * Asks for routes as the interface page does and reads the answers from the scripts run on the
 * page. Each request goes from the page to RouteRequests, which searches the road graph from the
 * camera target's position and facing, and replies with a list of points. The roads are loaded and
 * the end of loading is announced before the first request.
 */
#include "client/world/roads/RouteRequests.h"

#include "client/core/loading/Loader.h"
#include "client/interface/camera/ICameraTarget.h"
#include "client/world/roads/RoadGraph.h"
#include "tests/client/interface/ui/InterfaceFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Global::Navigation {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Car final : ICameraTarget {
    SceneObject& Transform() const override { return Object; }
    Vec3 Velocity() const override { return {}; }
    bool AllowedRecentering() const override { return false; }

    // A reference, so the const Transform can still hand out an object that callers may change.
    SceneObject& Object = SceneObject::Create("Car");
};

class RouteRequestsTest : public Testing::InterfaceFixture {
protected:
    RouteRequestsTest()
    {
        // A street that runs east, ten metres up.
        m_Content.Add("Assets/Data/Roads.json",
                      "[[1, 0, 5, 10, 1, [2]], [2, 100.5, 5, 10, 1, [3]], [3, 200, 5, 10, 1, []]]");
        Finish(m_Roads.Load());
        SceneObject::Create("Routes").AddComponent<RouteRequests>();
        Loader::OnLoadingFinished.Raise();
        // Turned 90 degrees to face east, the way the street runs.
        m_Car.Object.SetPose({0.0f, 10.0f, 5.0f}, Math::FromEuler(0.0f, 90.0f, 0.0f));
        m_Rig.SetTarget(m_Car, CameraMode::Vehicle);
    }

    std::vector<std::string> RoutesTo(std::initializer_list<Vec2> places)
    {
        // Cleared first, so that the count below covers this batch alone.
        m_Page->Scripts.clear();
        for (const Vec2& place : places)
            m_Page->Emit("GetNavigationPath", place.x, place.y, 10, 0);
        EXPECT_TRUE(RunUntil([&] { return m_Page->Scripts.size() == places.size(); }));
        return m_Page->Scripts;
    }

    RoadGraph m_Roads;
    Car m_Car;
};

TEST_F(RouteRequestsTest, RoutesAreAnsweredInOrderInTheMapsAxesAndShortenOnTheWay)
{
    // All three requests are sent before any answer is awaited, and the goal without a road gets
    // an empty list in its turn. Points are written with the height last: (0, 10, 5) becomes
    // [0,5,10].
    EXPECT_THAT(RoutesTo({{100.0f, 5.0f}, {9000.0f, 9000.0f}, {200.0f, 5.0f}}),
                ElementsAre(HasSubstr("'[[0,5,10],[100.5,5,10]]'"), HasSubstr("'[]'"),
                            HasSubstr("'[[0,5,10],[100.5,5,10],[200,5,10]]'")));

    m_Car.Object.SetPosition({100.0f, 10.0f, 5.0f});
    EXPECT_THAT(RoutesTo({{200.5f, 5.0f}}), ElementsAre(HasSubstr("'[[100.5,5,10],[200,5,10]]'")));
}

} // namespace

} // namespace Quarro::Global::Navigation
