/*
 * Feeds server messages and placement files to the client and checks the objects that appear in
 * the world. A message records an object under its ID at once, while its model arrives only as the
 * stream runs, so tests call LetStream before they look at what is shown. Later messages find the
 * object by ID, and moves and attachments carry on through loading and replacement. Placement
 * files take another way in, through Placements::LoadFile, and their objects have no server ID.
 */
#include "client/core/Game.h"
#include "client/core/pools/ObjectPool.h"
#include "client/world/objects/MapObjectReference.h"
#include "client/world/objects/Placements.h"
#include "client/world/time/WorldTime.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Material.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using Network::RPC_Type;

const Vec3 NotANumber(std::nanf(""));

/// Positions that go to the handlers are in the server's axes, with z up.
class MapObjectTest : public WorldFixture {
protected:
    MapObjectTest() { Define(1); }

    void Create(std::uint16_t id, const Vec3& position, const Vec3& angles = {}, int model = 1)
    {
        // The first NoID and the second both mean that nothing is attached to, and the message
        // ends there.
        Receive(RPC_Type::CreateObject, id, model, position, angles, 0.0f, std::uint8_t{0}, NoID, NoID);
    }

    // The parent's ID stands in the place of the second NoID, and the offset, the turn and a last
    // byte follow it. The object's own position is sent as zero.
    void CreateAttached(std::uint16_t id, std::uint16_t parent, const Vec3& offset)
    {
        Receive(RPC_Type::CreateObject, id, 1, Vec3(), Vec3(), 0.0f, std::uint8_t{0}, NoID, parent, offset, Vec3(),
                std::uint8_t{1});
    }

    void Move(std::uint16_t id, const Vec3& from, const Vec3& to, float speed, const Vec3& angles = {})
    {
        Receive(RPC_Type::MoveObject, id, from, to, speed, angles);
    }

    // Gives null for an unknown ID, for an object whose model has not streamed in and for one that
    // is inactive, so a test can assert on the result before using it.
    static SceneObject* Shown(int id)
    {
        const MapObjectPlace* const object = Pools::Objects().Get(id);
        return object && object->ModelsObject() && object->Object()->IsActive() ? object->Object() : nullptr;
    }

    // In the client's axes y is up, so this is the server's (100, 200, 10), where most of the
    // tests put their objects.
    SceneObject& m_Viewer = AddViewer({100, 10, 200});
};

TEST_F(MapObjectTest, TheServerCreatesMovesReplacesAndRemovesAnObject)
{
    Create(7, {100, 200, 10}, {0, 0, 90});
    LetStream();
    ASSERT_TRUE(Shown(7));
    EXPECT_THAT(Shown(7)->Forward(), IsNear(Axis::Left));
    const std::optional<RayHit> hit = Physics::CastRay({100, 20, 200}, Axis::Down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target->Object().GetComponentInParents<MapObjectReference>()->ID, 7);

    Receive(RPC_Type::SetObjectPos, std::uint16_t{7}, Vec3(110, 190, 12));
    Receive(RPC_Type::SetObjectRot, std::uint16_t{7}, Vec3(90, 0, 0));
    // Values that are not numbers and an ID that does not exist must change nothing: the checks
    // below still find the position and turn sent just before.
    Receive(RPC_Type::SetObjectPos, std::uint16_t{7}, NotANumber);
    Receive(RPC_Type::SetObjectRot, std::uint16_t{7}, NotANumber);
    Receive(RPC_Type::SetObjectPos, std::uint16_t{8}, Vec3());
    EXPECT_THAT(Shown(7)->Position(), IsNear(Vec3(110, 12, 190)));
    EXPECT_THAT(Shown(7)->Forward(), IsNear(Axis::Up));

    // The old object 7 goes even though its replacement has an undefined model, so the ID is left
    // empty and one message is logged.
    Create(7, {100, 200, 10}, {}, 999);
    EXPECT_EQ(Pools::Objects().Get(7), nullptr);
    EXPECT_EQ(m_Log.Count("Attempt create object with in invalid model: 999"), 1);

    Create(1, {100, 200, 10});
    Create(2, NotANumber, NotANumber);
    Create(3, {100, 200, 10});
    LetStream();
    Receive(RPC_Type::DestroyObject, std::uint16_t{1});
    RunFrames();
    // Object 1 was destroyed and object 2, which has no valid position, never shows up, so object
    // 3 is the one child left.
    EXPECT_EQ(m_Map.Children().size(), 1u);
    Game::Reset();
    LetStream();
    EXPECT_TRUE(m_Map.Children().empty());
    EXPECT_TRUE(m_Log.Failures().empty());
}

TEST_F(MapObjectTest, AnAttachedObjectFollowsItsParentAndOutlivesItsReplacement)
{
    // The child is created before its parent exists, so the link has to wait for the parent's ID
    // to appear.
    CreateAttached(2, 1, {0, 3, 0});
    Create(1, {100, 200, 10}, {0, 0, 90});
    LetStream();
    ASSERT_TRUE(Shown(2));
    // The offset turns with the parent: 3 ahead, turned 90 degrees to the left, takes x from 100
    // to 97.
    EXPECT_THAT(Shown(2)->Position(), IsNear(Vec3(97, 10, 200)));

    Create(1, {120, 200, 10});
    LetStream();
    ASSERT_TRUE(Shown(2));
    // The new parent is not turned, so the same offset now adds 3 to z. The child was linked to
    // the ID and not to the replaced object.
    EXPECT_THAT(Shown(2)->Position(), IsNear(Vec3(120, 10, 203)));

    Receive(RPC_Type::SetObjectPos, std::uint16_t{1}, Vec3(2000, 200, 10));
    m_Viewer.SetPosition({2000, 10, 200});
    LetStream();
    ASSERT_TRUE(Shown(2));
    EXPECT_THAT(Shown(2)->Position(), IsNear(Vec3(2000, 10, 203)));
}

TEST_F(MapObjectTest, TheLinkThatWouldCloseARingOfAttachmentsIsDropped)
{
    // Attached objects are sent with a position of zero, so the viewer goes there to have them
    // loaded.
    m_Viewer.SetPosition({});
    CreateAttached(1, 1, {1, 0, 0});
    CreateAttached(2, 3, {2, 0, 0});
    // Object 2 already hangs on 3, so this link would close the ring and is dropped, as is the
    // link of object 1 to itself. Object 3 then stands at zero and 2 stands 2 beside it.
    CreateAttached(3, 2, {3, 0, 0});
    LetStream();

    ASSERT_TRUE(Shown(1) && Shown(2) && Shown(3));
    EXPECT_THAT(Shown(1)->Position(), IsNear(Vec3()));
    EXPECT_THAT(Shown(2)->Position(), IsNear(Vec3(2, 0, 0)));
}

TEST_F(MapObjectTest, AMoveTakesItsTimeWithAKinematicBodyAndCanBeRedirectedOrStopped)
{
    Create(1, {0, 0, 0});
    Move(1, {100, 200, 10}, {110, 200, 10}, 2.0f, {0, 0, 90});
    // 10 units at a speed of 2 take 5 seconds, so the object is half way, at 105. It starts from
    // the place the move names and not from where it was created, and already has its full turn.
    LetStream(2.5f);
    ASSERT_TRUE(Shown(1));
    EXPECT_THAT(Shown(1)->Position(), IsNear(Vec3(105, 10, 200), 0.1f));
    EXPECT_THAT(Shown(1)->Forward(), IsNear(Axis::Left));
    EXPECT_TRUE(Shown(1)->GetComponent<RigidBody>()->IsKinematic());

    Move(1, {105, 200, 10}, {105, 200, 14}, 2.0f);
    // 4 units at a speed of 2 take 2 seconds. On arrival the object stands exactly on its goal and
    // gives up the body it moved with.
    RunSeconds(2.1f);
    EXPECT_EQ(Shown(1)->Position(), Vec3(105, 14, 200));
    EXPECT_EQ(Shown(1)->GetComponent<RigidBody>(), nullptr);

    // A speed of zero, an infinite speed and a goal that is not a number all count as a stop at
    // the starting point, and not as a jump to the goal.
    const std::function<void()> waysToStop[] = {
        [&] { Receive(RPC_Type::StopObject, std::uint16_t{1}); },
        [&] { Move(1, {100, 200, 10}, {110, 200, 10}, 0.0f); },
        [&] { Move(1, {100, 200, 10}, {110, 200, 10}, Math::Infinity); },
        [&] { Move(1, {100, 200, 10}, NotANumber, 1.0f); },
    };
    for (const std::function<void()>& stop : waysToStop) {
        Move(1, {100, 200, 10}, {110, 200, 10}, 2.0f);
        // No frame runs between the move and the stop, so the object has not left its start and
        // the position can be compared exactly.
        stop();
        RunSeconds(0.5f);
        EXPECT_EQ(Shown(1)->Position(), Vec3(100, 10, 200));
    }
}

TEST_F(MapObjectTest, AMovingObjectCarriesWhatStandsOnIt)
{
    Create(1, {100, 200, 10});
    LetStream();
    const RigidBody& crate = AddCrate({100, 10.5f, 200});
    // Lets the crate settle first, so that the move is what carries it.
    RunSeconds(3.0f);

    Move(1, {100, 200, 10}, {103, 200, 12}, 1.0f);
    // The way is about 3.6 long at a speed of 1, so the lift has arrived by now, and the crate
    // should rest 0.5 above its height of 12.
    RunSeconds(5.0f);
    EXPECT_THAT(crate.Position(), IsNear(Vec3(103, 12.5f, 200), 0.3f));
}

TEST_F(MapObjectTest, AMovingObjectStaysLoadedBesideWhoeverTravelsWithItUntilItIsRemoved)
{
    Create(1, {100, 200, 10});
    LetStream();
    // Taken once, so the loop follows this very object and not whatever is shown under ID 1 later
    // on.
    const Handle<SceneObject> lift = Shown(1);

    Move(1, {100, 200, 10}, {1000, 2000, 100}, 100.0f);
    ASSERT_TRUE(RunUntil([&] {
        m_Viewer.SetPosition(lift->Position());
        // The whole way takes about 20 seconds and z passes 1500 after about 14, so the object is
        // still moving when it is destroyed.
        return lift->Position().z > 1500.0f;
    }));

    Receive(RPC_Type::DestroyObject, std::uint16_t{1});
    LetStream();
    EXPECT_TRUE(m_Map.Children().empty());
    EXPECT_TRUE(m_Log.Failures().empty());
}

TEST_F(MapObjectTest, LampsAndWindowsShineOnlyAtNight)
{
    SceneObject::Create("World Time").AddComponent<WorldTime>();
    Define(2, R"([{"mesh": 0, "extras": {"components": [{"type": "Light", "color": [1, 0.5, 0]},
                   {"type": "LightModelData", "materials": [{"renderer": 0, "index": 0}], "lights": [0]}]}}])");
    Define(
        3,
        R"([{"mesh": 0, "extras": {"components": [{"type": "LightModelData", "materials": [{"renderer": 0}, {"renderer": 0, "index": 5}]}]}}])");
    Create(2, {100, 200, 10}, {}, 2);
    LetStream();
    // These references are kept across the change of hour, so the later checks see the same lamp
    // and material switch on.
    const Light& lamp = *Shown(2)->GetComponentInTree<Light>();
    const Material& bulb = *Shown(2)->GetComponentInTree<MeshRenderer>()->SharedMaterial();
    EXPECT_FALSE(lamp.IsEnabled() || bulb.HasKeyword("_EMISSION"));

    WorldTime::Set(3, 0);
    // Created when it is already night, so it has to take up the hour as it loads. It has no lamp,
    // yet its windows must glow.
    Create(3, {100, 200, 10}, {}, 3);
    LetStream();
    EXPECT_TRUE(lamp.IsEnabled() && bulb.HasKeyword("_EMISSION"));
    // The lamp's colour (1, 0.5, 0) times 3, with alpha multiplied too.
    EXPECT_EQ(bulb.GetColor("_EmissionColor"), (Color{3, 1.5f, 0, 3}));
    EXPECT_TRUE(Shown(3)->GetComponentInTree<MeshRenderer>()->SharedMaterial()->HasKeyword("_EMISSION"));
}

TEST_F(MapObjectTest, APlacementFileIsTakenAsItStandsButForBarriersAndLevelsOfDetail)
{
    Define(1374);
    Define(2, R"([{"mesh": 0, "extras": {"components": [{"type": "LodGroup", "levels": [{"height": 0.9, "nodes": [0]},
                   {"height": 0.8}, {"height": 0.7}, {"height": 0.6}, {"height": 0.5}]}]}}])");
    const auto entry = [](int id, float x, std::string_view more = "") {
        // Doubled braces come out of the formatting as single ones. The extra text lands just
        // before the closing brace, so it has to begin with a comma.
        return fmt::format(
            R"({{"id": {}, "interior": 0, "x": {}, "y": 10, "z": 200, "rx": 0, "ry": 0, "rz": 0, "rw": 1{}}})", id, x,
            more);
    };
    m_Content.Add("Assets/Data/Placements/a.json",
                  fmt::format(R"({{"inst": [{}, {}, {}, {}]}})", entry(999, 100), entry(1374, 100), entry(1, 410),
                              entry(2, 390, R"(, "scale": {"x": 1, "y": 2, "z": 3})")));
    m_Content.Add("Assets/Data/Placements/b.json", R"({"inst": [{"id": 1}]})");

    Finish(Placements::LoadFile("a"));
    // An entry with nothing but an ID fails the whole load, whereas the undefined model 999 in the
    // first file does not.
    EXPECT_THROW(Finish(Placements::LoadFile("b")), AssetError);
    WorldStream::SetDistance(1000.0f);
    LetStream();

    // The entry has no rotation, so the 300 degrees about X come from the special case for this
    // model.
    EXPECT_THAT(m_Map.Find("m1374")->LocalEulerAngles(), IsNear(Vec3(300, 0, 0), 0.01f));
    EXPECT_EQ(m_Map.Find("m1/Collision")->GetComponent<MapObjectReference>(), nullptr);
    // m1 is 310 from the viewer and has its collision but no models, while m2, at 290, has its
    // models.
    EXPECT_EQ(m_Map.Find("m1/Models"), nullptr);
    EXPECT_EQ(m_Map.Find("m2")->LocalScale(), Vec3(1, 2, 3));

    const LodGroup& group = *m_Map.Find("m2/Models")->GetComponent<LodGroup>();
    std::vector<float> heights;
    for (const LodLevel& level : group.Levels())
        heights.push_back(level.ScreenHeight);
    // The first height is kept as the file has it. The others are replaced by 0.32 and its
    // successive halves, whatever the file says.
    EXPECT_THAT(heights, testing::ElementsAre(0.9f, 0.32f, 0.16f, 0.08f, 0.04f));
    EXPECT_EQ(group.Size, 5.0f);
}

} // namespace
} // namespace Quarro::Testing
