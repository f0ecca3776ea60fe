#include "client/interface/tags/ActorTags.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiElement.h"
#include "tests/client/interface/ui/InterfaceFixture.h"

#include <gmock/gmock.h>

namespace Quarro {

namespace {

/// In the late update, after every tag has asked for its sight line, switches one tag off and destroys another.
class Saboteur final : public Component {
public:
    static constexpr int HookOrder = 1;

    Saboteur(ActorTags& disabled, ActorTags& destroyed) : m_Disabled(&disabled), m_Destroyed(&destroyed) {}

    void OnLateUpdate() override
    {
        m_Disabled->SetEnabled(false);
        m_Destroyed->Object().Destroy();
        Destroy();
    }

private:
    Handle<ActorTags> m_Disabled;
    Handle<ActorTags> m_Destroyed;
};

class ActorTagsTest : public Testing::InterfaceFixture {
protected:
    /// An actor in front of the camera, whose head is inside a box of its own on the scenery's layer.
    static ActorTags& AddActor(const char* name, const Vec3& position)
    {
        SceneObject& actor = SceneObject::Create(name);
        actor.SetPosition(position);
        actor.AddComponent<BoxCollider>();
        SceneObject& head = SceneObject::Create("Head", &actor);
        head.SetLocalPosition(Axis::Up * 0.3f);

        auto& tags = actor.AddComponent<ActorTags>();
        tags.SetHead(&head);
        return tags;
    }
};

TEST_F(ActorTagsTest, EachTagOfAFrameHearsWhetherScenerySeparatesItFromTheCamera)
{
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition({-2.0f, 0.0f, 5.0f});
    wall.SetLocalScale({3.0f, 3.0f, 1.0f});
    wall.AddComponent<BoxCollider>();
    ActorTags& walledOff = AddActor("Behind the wall", {-2.0f, 0.0f, 10.0f});
    ActorTags& open = AddActor("In the open", {2.0f, 0.0f, 10.0f});
    ActorTags& disabled = AddActor("Switched off", {4.0f, 0.0f, 12.0f});
    ActorTags& destroyed = AddActor("Removed", {-4.0f, 0.0f, 12.0f});
    UiElement& destroyedElement = destroyed.Element();
    SceneObject::Create("Saboteur").AddComponent<Saboteur>(disabled, destroyed);

    RunFrames();
    EXPECT_FALSE(walledOff.Element().IsShown());
    EXPECT_TRUE(open.Element().IsShown()) << "its own box does not hide it";
    EXPECT_FALSE(disabled.Element().IsShown()) << "switched off after it asked";
    EXPECT_FALSE(destroyedElement.IsShown());

    disabled.SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(disabled.Element().IsShown());
    EXPECT_FALSE(walledOff.Element().IsShown());
}

TEST_F(ActorTagsTest, ACrowdsTagsFollowTheirHeadsWhileSomeLeave)
{
    // Enough for the workers to work out where the heads are, before and after some leave.
    constexpr int Crowd = 400;
    constexpr std::size_t Workers = 256;
    std::vector<Handle<ActorTags>> tags;
    std::vector<SceneObject*> heads;
    for (int index = 0; index < Crowd; ++index) {
        SceneObject& actor = SceneObject::Create("Walker");
        actor.SetPosition({static_cast<float>(index) * 0.015f - 3.0f, 0.0f, 10.0f});
        SceneObject& head = *heads.emplace_back(&SceneObject::Create("Head", &actor));
        head.SetLocalPosition(Axis::Up * 0.3f);
        ActorTags& tag = *tags.emplace_back(&actor.AddComponent<ActorTags>());
        tag.SetHead(&head);
    }
    const auto heightsShown = [&] {
        std::vector<float> heights;
        for (const Handle<ActorTags>& tag : tags) {
            if (tag && tag->IsEnabled() && tag->Element().IsShown())
                heights.push_back(tag->Element().Transform.Translation.y);
        }
        return heights;
    };

    RunFrames();
    const std::vector<float> before = heightsShown();
    ASSERT_EQ(before.size(), Crowd);
    // In an order that moves many through the gaps that the others leave.
    std::size_t staying = 0;
    for (int index = 0; index < Crowd; ++index) {
        heads[index]->SetLocalPosition(Axis::Up * 0.8f);
        if (index % 5 == 3)
            tags[index]->Object().Destroy();
        else if (index % 7 == 0)
            tags[index]->SetEnabled(false);
        else
            ++staying;
    }
    ASSERT_GE(staying, Workers);

    // The destroyed go at the end of the first frame, so the second is the first without them.
    RunFrames(2);
    const std::vector<float> after = heightsShown();
    EXPECT_EQ(after.size(), staying) << "every tag left shows";
    EXPECT_THAT(after, testing::Each(testing::FloatNear(after.front(), 0.01f)));
    EXPECT_THAT(after, testing::Each(testing::Not(testing::FloatNear(before.front(), 1.0f)))) << "over the raised head";
}

} // namespace

} // namespace Quarro
