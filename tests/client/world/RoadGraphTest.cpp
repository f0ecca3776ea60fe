/*
 * Loads small road networks and checks the routes searched on them. GetPath searches for a goal
 * and UpdatePath trims or renews that route as the player moves; both work on one NavigationPath
 * kept by the graph, so a reference to it shows the newest result. Requests are tasks that run one
 * after another, and the roads have to be loaded before the first.
 */
#include "client/world/roads/RoadGraph.h"

#include "engine/assets/AssetError.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using namespace Global::Navigation;
using testing::ElementsAre;
using testing::IsEmpty;

/// A one-way street east from x 0 to 300, with a longer way round through (150, 90), a lane back west that starts
/// beside it, and an island.
constexpr std::string_view Roads = R"([
    [1,   0,   0, 10, 1, [5, 2]], [2, 100, 0, 10, 1, [3]], [3, 200, 0, 10, 1, [4]], [4, 300, 0, 10, 1, []],
    [5, 150,  90, 10, 1, [4]],
    [6, 110,  -4, 10, 1, [7]], [7, -20, -4, 10, 1, [1]],
    [8, 300, 400, 10, 1, []]])";

class RoadGraphTest : public RuntimeFixture {
protected:
    void Load(std::string_view roads)
    {
        // The file has to be in place before the load, and a malformed one makes Finish throw.
        m_Content.Add("Assets/Data/Roads.json", roads);
        Finish(m_Graph.Load());
    }

    static std::vector<float> EastingsOf(const NavigationPath& path)
    {
        std::vector<float> eastings;
        for (const RoadNode* node : path.Nodes)
            eastings.push_back(node->Position.x);
        return eastings;
    }

    TestContent m_Content;
    RoadGraph m_Graph;
};

TEST_F(RoadGraphTest, ARouteIsTheShortestAndStartsTheWayThePlayerFaces)
{
    Load(Roads);
    const Vec3 goal(310, 10, 0);

    const NavigationPath& path = *Finish(m_Graph.GetPath({0, 10, 0}, goal, Axis::Right));
    // Straight on is 300 long, while the way through (150, 90) is about 350.
    EXPECT_THAT(EastingsOf(path), ElementsAre(0, 100, 200, 300));
    EXPECT_EQ(path.EndNode->Position, Vec3(300, 10, 0));

    // The nearest node, at 100, leads east. A player facing west is started on the lane at 110
    // instead, which leads back to 0 and then along the whole street.
    Finish(m_Graph.GetPath({100, 10, 0}, goal, Axis::Left));
    EXPECT_THAT(EastingsOf(path), ElementsAre(110, -20, 0, 100, 200, 300));
}

TEST_F(RoadGraphTest, ARouteShortensAsThePlayerFollowsItAndIsSearchedAgainWhenTheyLeaveIt)
{
    Load(Roads);
    const NavigationPath& path = *Finish(m_Graph.GetPath({0, 10, 0}, {300, 10, 0}, Axis::Right));

    Finish(m_Graph.UpdatePath({20, 10, 0}, Axis::Right));
    // No node has been passed yet at 20, so the update also has to clear the flag that the search
    // had set.
    EXPECT_FALSE(path.HaveChanges);

    Finish(m_Graph.UpdatePath({190, 10, 0}, Axis::Right));
    EXPECT_TRUE(path.HaveChanges);
    EXPECT_THAT(EastingsOf(path), ElementsAre(200, 300));

    // This is 80 off the street but 10 from the node at (150, 90), so a new search to the same
    // goal starts there.
    Finish(m_Graph.UpdatePath({150, 10, 80}, Axis::Right));
    EXPECT_THAT(EastingsOf(path), ElementsAre(150, 300));
}

TEST_F(RoadGraphTest, WithoutAWayThereTheOldRouteIsNotGivenAgain)
{
    Load(Roads);
    // An island no road leads to, a goal far from the network and one that is not a number. A good
    // route is found before each, so that there is an old one to give back by mistake.
    for (const Vec3& goal : {Vec3(300, 10, 400), Vec3(9000, 10, 0), Vec3(std::nanf(""))}) {
        Finish(m_Graph.GetPath({0, 10, 0}, {300, 10, 0}, Axis::Right));
        const NavigationPath& path = *Finish(m_Graph.GetPath({0, 10, 0}, goal, Axis::Right));
        EXPECT_THAT(path.Nodes, IsEmpty());
        EXPECT_TRUE(path.HaveChanges);

        // The player stands on the old route here, and even so the update must not bring it back.
        Finish(m_Graph.UpdatePath({100, 10, 0}, Axis::Right));
        EXPECT_THAT(path.Nodes, IsEmpty());
    }
}

TEST_F(RoadGraphTest, OverlappingRequestsRunInOrderAlsoWhenOneIsGivenUp)
{
    Load(Roads);
    auto abandoned = m_Graph.GetPath({0, 10, 0}, {100, 10, 0}, Axis::Right);
    auto search = m_Graph.GetPath({0, 10, 0}, {300, 10, 0}, Axis::Right);
    auto update = m_Graph.UpdatePath({100, 10, 0}, Axis::Right);
    // Dropping the first task must not block the two queued behind it.
    abandoned = {};

    Finish(std::move(update));
    // Finishing the update first shows that the search ran before it: the route read here has
    // already lost its node at 0.
    EXPECT_THAT(EastingsOf(*Finish(std::move(search))), ElementsAre(100, 200, 300));
}

class BrokenRoadsTest : public RoadGraphTest, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenRoadsTest, FailTheLoadingStep)
{
    EXPECT_THROW(Load(GetParam()), AssetError);
}

// In turn: a link to a node that does not exist, the same ID twice, and a node without its list of
// links.
INSTANTIATE_TEST_SUITE_P(, BrokenRoadsTest,
                         testing::Values("[[1, 0, 0, 0, 1, [2]]]", "[[1, 0, 0, 0, 1, []], [1, 5, 0, 0, 1, []]]",
                                         "[[1, 0, 0, 0, 1]]"));

} // namespace
} // namespace Quarro::Testing
