/*
 * Checks the order of component hooks, the life of objects and routines, and how poses pass
 * through the tree. A Diarist writes a word for each hook into the fixture's diary, and tests
 * compare the whole text, so a missing, repeated or misplaced hook fails. Watchers count pose
 * changes instead. Creation and enabling happen at once on an active object, while starting,
 * updates and delayed destruction need RunFrames.
 */
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Matchers.h"
#include "tests/support/RuntimeFixture.h"

namespace Quarro::Testing {
namespace {

/// Writes down its hooks, and does what the test asks in its update.
class Diarist : public Component {
public:
    explicit Diarist(std::string& diary) : m_Diary(diary) {}

    std::function<void()> InUpdate = [] {};
    std::function<void()> InDestroy = [] {};

    // Both parameters are taken by value because the routine outlives the call that made it:
    // references to temporaries would be dead when it resumes.
    Routine Note(std::function<Waiting(std::stop_token)> wait, std::string word)
    {
        co_await wait({});
        m_Diary += word + ' ';
    }

private:
    void OnCreate() override { m_Diary += "create "; }
    void OnEnable() override { m_Diary += "enable "; }
    void OnStart() override { m_Diary += "start "; }
    void OnFixedUpdate() override { m_Diary += "fixed "; }
    void OnAfterStep() override { m_Diary += "after "; }
    void OnLateUpdate() override { m_Diary += "late "; }
    void OnDisable() override { m_Diary += "disable "; }

    void OnUpdate() override
    {
        m_Diary += "update ";
        InUpdate();
    }

    void OnDestroy() override
    {
        m_Diary += "destroy ";
        InDestroy();
    }

    std::string& m_Diary;
};

/// Counts the pose changes that reach it.
class Watcher : public Component {
public:
    int Told = 0;

private:
    void OnTransformChanged() override { ++Told; }
};

class SceneTree : public RuntimeFixture {
protected:
    // Empties the diary as it hands it over, so each check sees the hooks since the last one.
    std::string TakeDiary() { return std::exchange(m_Diary, {}); }

    std::string m_Diary;
};

TEST_F(SceneTree, AFrameRunsInItsOrder)
{
    auto& diarist = SceneObject::Create("a").AddComponent<Diarist>(m_Diary);
    EXPECT_EQ(TakeDiary(), "create enable ");

    // Started in the reverse of the order in which they should resume, so the order in the diary
    // comes from what they wait for and not from when they began.
    diarist.Start(diarist.Note(Wait::EndOfFrame, "(end)"));
    diarist.Start(diarist.Note(Wait::NextFrame, "(frame)"));
    diarist.Start(diarist.Note(Wait::AfterStep, "(after)"));
    diarist.Start(diarist.Note(Wait::Step, "(step)"));
    const Subscription physics = FrameLoop::Get().OnPhysicsStep.Subscribe([&] { m_Diary += "physics "; });
    RunFrames(1, 0.03f);
    EXPECT_EQ(TakeDiary(), "start fixed (step) physics after (after) update (frame) late (end) ");
}

TEST_F(SceneTree, CatchingUpIsBounded)
{
    RunFrames(1, 3600.0f);
    // A frame of an hour runs a bounded number of fixed steps instead of all that would fit, while
    // the unscaled clock still takes the full 3600 seconds.
    EXPECT_EQ(Time::Step(), 11u);
    EXPECT_EQ(Time::UnscaledNow(), 3600.0);
}

TEST_F(SceneTree, InactiveObjectsGetNoHooks)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("child", &parent);
    child.AddComponent<Diarist>(m_Diary);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "");

    // Leaving the inactive parent makes the child active for the first time, so the creation held
    // back until now happens here. Going back disables it before a frame runs, which is why no
    // start follows.
    child.SetParent(nullptr);
    child.SetParent(&parent);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "create enable disable ");
}

TEST_F(SceneTree, AnObjectMayDestroyItselfAndItsRoutinesGoWithIt)
{
    const Handle<SceneObject> object = &SceneObject::Create("a");
    auto& diarist = object->AddComponent<Diarist>(m_Diary);
    // The hook destroys its object, then starts a routine on it, then throws. Destruction waits,
    // so the late hook still runs in this frame, and the routine ends with the object before it
    // can write its word. The exception is logged and does not stop the loop.
    diarist.InUpdate = [&] {
        object->Destroy();
        diarist.Start(diarist.Note(Wait::NextFrame, "(frame)"));
        throw std::runtime_error("broken hook");
    };
    RunFrames(2);
    // A new object may take over the storage of the old one. The handle must stay empty and not
    // lead to the newcomer.
    SceneObject::Create("takes the free place");

    EXPECT_EQ(TakeDiary(), "create enable start update late disable destroy ");
    EXPECT_FALSE(object);
    EXPECT_THAT(m_Log.Failures(), testing::ElementsAre("broken hook"));
}

TEST_F(SceneTree, ALastHookMayRescueAChild)
{
    SceneObject& car = SceneObject::Create("car");
    const Handle<SceneObject> door = &SceneObject::Create("door", &car);
    const Handle<SceneObject> driver = &SceneObject::Create("driver", &car);
    const Handle<Diarist> rescued = &driver->AddComponent<Diarist>(m_Diary);
    // Runs while the car is being destroyed. The driver leaves the tree in time and lives on, but
    // the door, still a child, goes with the car.
    car.AddComponent<Diarist>(m_Diary).InDestroy = [&] { driver->SetParent(nullptr); };

    car.Destroy();
    RunFrames();
    EXPECT_FALSE(door);
    EXPECT_TRUE(rescued && rescued->IsLive());
}

TEST_F(SceneTree, ReparentingKeepsTheWorldPoseOrTheLocalOne)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPose({10, 0, 0}, Math::FromEuler(0, 90, 0));
    parent.SetLocalScale({2, 3, 4});
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({14, 3, 2});

    child.SetParent(&parent);
    // The child is (4, 3, 2) from the parent. Turned by 90 degrees, the parent's z points along
    // world x and its x against world z, giving (-2, 3, 4) in its axes, and dividing by its scale
    // (2, 3, 4) leaves (-1, 1, 1).
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(-1, 1, 1)));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Forward));
    EXPECT_THAT(child.Scale(), IsNear(Vec3(1, 1, 1)));

    parent.SetPosition({20, 0, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3(24, 3, 2)));
    // Parenting an object to its own child would close a loop, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);

    // The local numbers stay and are now read as world ones, so the object jumps.
    child.SetParent(nullptr, Keep::LocalPose);
    EXPECT_THAT(child.Position(), IsNear(Vec3(-1, 1, 1)));
}

/// A move tells only as far down as poses were read since the last, so each read must still see every move above it.
TEST_F(SceneTree, AGrandchildSeesEveryMoveAboveItBetweenItsReads)
{
    SceneObject& root = SceneObject::Create("root");
    SceneObject& arm = SceneObject::Create("arm", &root);
    SceneObject& hand = SceneObject::Create("hand", &arm);
    arm.SetLocalPosition({1, 0, 0});
    hand.SetLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(hand.Position().x, 2.0f);

    root.SetLocalPosition({10, 0, 0});
    EXPECT_FLOAT_EQ(hand.Position().x, 12.0f);
    // Only the arm is read after this move; the hand must not miss the next.
    root.SetLocalPosition({20, 0, 0});
    EXPECT_FLOAT_EQ(arm.Position().x, 21.0f);
    arm.SetLocalPosition({2, 0, 0});
    root.SetLocalPosition({30, 0, 0});
    // 30 + 2 + 1: the hand takes in both moves of the root and the move of the arm since its last
    // read.
    EXPECT_FLOAT_EQ(hand.Position().x, 33.0f);

    SceneObject& other = SceneObject::Create("other");
    other.SetLocalPosition({100, 0, 0});
    // The arm stays at 32, which is -68 from the other object. Moving that one to 200 puts the arm
    // at 132 and the hand at 133, and the old root no longer has a say.
    arm.SetParent(&other, Keep::WorldPose);
    EXPECT_FLOAT_EQ(hand.Position().x, 33.0f);
    other.SetLocalPosition({200, 0, 0});
    root.SetLocalPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(hand.Position().x, 133.0f);
    // The hand keeps its local 1 under a root at 0, so it lands at 1 and from here follows the
    // root instead of the arm.
    hand.SetParent(&root, Keep::LocalPose);
    EXPECT_FLOAT_EQ(hand.Position().x, 1.0f);
    root.SetLocalPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(hand.Position().x, 6.0f);
}

TEST_F(SceneTree, ChildrenKeepTheirOrderAsTheyComeAndGo)
{
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
    std::vector<SceneObject*> made;
    for (const char* name : {"a", "b", "c", "d", "e"})
        made.push_back(&SceneObject::Create(name, &parent));
    const auto names = [&] {
        std::string listed;
        for (const SceneObject* child : parent.Children())
            listed += child->Name();
        return listed;
    };
    EXPECT_EQ(names(), "abcde");

    // Taken from the middle first, then from both ends, to show that the rest close up without
    // changing places.
    made[1]->SetParent(&elsewhere);
    made[3]->SetParent(&elsewhere);
    EXPECT_EQ(names(), "ace");
    made[0]->SetParent(&elsewhere);
    made[4]->SetParent(&elsewhere);
    EXPECT_EQ(names(), "c");
    // A child that returns goes to the end and does not get its old place back.
    made[1]->SetParent(&parent);
    EXPECT_EQ(names(), "cb");
    EXPECT_EQ(parent.Find("b"), made[1]);
    EXPECT_EQ(elsewhere.Children().size(), 3u);

    // A move still reaches each child, however many the parent has had.
    elsewhere.SetPosition({5, 0, 0});
    for (const SceneObject* child : elsewhere.Children())
        EXPECT_FLOAT_EQ(child->Position().x, 5.0f);
    elsewhere.SetPosition({7, 0, 0});
    for (const SceneObject* child : elsewhere.Children())
        EXPECT_FLOAT_EQ(child->Position().x, 7.0f);
}

TEST_F(SceneTree, EachListenerLeftHearsAMove)
{
    SceneObject& object = SceneObject::Create("object");
    auto& first = object.AddComponent<Watcher>();
    // A component that does not listen sits between two that do, so listeners cannot be found by
    // their position among the components.
    object.AddComponent<Diarist>(m_Diary);
    auto& second = object.AddComponent<Watcher>();
    const auto move = [&](float x) {
        // Read first, because a move is told only where the pose was read since the last one.
        // Without this, later moves might go unheard.
        object.Position();
        object.SetPosition({x, 0, 0});
    };

    move(1);
    EXPECT_EQ(first.Told, 1);
    EXPECT_EQ(second.Told, 1);

    first.Destroy();
    RunFrames();
    move(2);
    EXPECT_EQ(second.Told, 2);

    auto& third = object.AddComponent<Watcher>();
    move(3);
    EXPECT_EQ(second.Told, 3);
    // Added after two moves, it has heard just the third.
    EXPECT_EQ(third.Told, 1);

    second.Destroy();
    RunFrames();
    move(4);
    EXPECT_EQ(third.Told, 2);
    third.Destroy();
    RunFrames();
    // With no listener left, a move must still work and change the pose.
    move(5);
    EXPECT_FLOAT_EQ(object.Position().x, 5.0f);
}

} // namespace
} // namespace Quarro::Testing
