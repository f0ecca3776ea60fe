/*
 * Checks the tags above other players' heads: their contents, what hides them, their reuse, and
 * selecting a player by a tap. The test creates the remote players itself with Add, placed
 * relative to the camera by Ahead, while bubbles, chat and the server's switch arrive as messages
 * sent to Alice. Tags follow over several frames, so most checks wait for a state instead of
 * reading it at once.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/interface/camera/MainCamera.h"
#include "client/interface/tags/ActorTags.h"
#include "client/interface/ui/UI.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "sandbox/server/wire/Payload.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {

namespace {

using Sandbox::Server::CustomRpc;
using Sandbox::Server::Payload;
using Sandbox::Server::Rpc;

/// Alice on the square, with a player whom the test places in front of her.
class NameTagScene : public SceneFixture {
protected:
    static constexpr std::uint16_t Id = 70;

    void SetUp() override
    {
        Join();
        Client().Play(0.5f);
    }

    /// Straight ahead of the local player, a little to the right.
    static Vec3 Ahead(float metres, float right = 1.0f)
    {
        // The camera's direction is flattened first, so that its tilt neither shortens the
        // distance nor lifts the player off the ground.
        const SceneObject& local = Pools::Players().LocalPlayer().Object();
        const Vec3 forward = Math::Normalized(Math::ProjectOnPlane(MainCamera::Get().Object().Forward(), Axis::Up));
        return local.Position() + forward * metres + glm::cross(Axis::Up, forward) * right;
    }

    // Returns only when the tag is showing, so the position must be one from which it can be seen:
    // near enough and not behind scenery. The third-last digit of thought is not needed for the
    // ids: 70 and 71 give 2 and 3 as the second argument of Spawn.
    Players::RemotePlayer& Add(std::uint16_t id, const std::string& name, const Vec3& position,
                               std::uint32_t color = 0xFFB53DFF)
    {
        Pools::Players().Create(id, name);
        Players::RemotePlayer& player = *Pools::Players().GetRemote(id);
        player.Spawn(0, 2 + id % 5, position, 180.0f, color, 0, true);
        Client().WaitFor([&] { return player.Tags() && player.Tags()->Element().IsShown(); }, "the tag");
        return player;
    }
};

TEST_F(NameTagScene, ATagShowsTheNameTheBarsABubbleAndTheMicrophone)
{
    GameClient& game = Client();
    Players::RemotePlayer& maria = Add(Id, "Мария", Ahead(5.0f));
    Add(Id + 1, "Bob", Ahead(14.0f, -3.0f), 0x7FD1FFFF).SetHealth(150.0f);
    UiElement& tag = maria.Tags()->Element();
    EXPECT_EQ(tag.Descendant("NickName").Text(), "Мария (70)");
    // No armour has been set yet, and the bar stays away until there is some.
    EXPECT_FALSE(tag.Descendant("Armour").IsShown());

    maria.SetHealth(60.0f);
    // The bar is capped: 250 fills it to 100 percent, while a health of 60 gives 60.
    maria.SetArmour(250.0f);
    const std::string words = "Привет! <color=#FF0000>Markup stays text, and a long line is broken.";
    Server().Send("Alice",
                  {Rpc::ChatBubble, Payload().U16(Id).U32(0xFFFFFF00).Float(10.0f).I32(1000).ShortText(words)});
    UiElement& bubble = tag.Descendant("BubbleText");
    game.WaitFor(
        [&] {
            // The microphone goes out by itself after a while, so it is asked for again on each
            // try until the bubble has arrived too.
            maria.Tags()->DrawVoiceChatIcon();
            return bubble.IsShown() && tag.Descendant("Voice").IsShown();
        },
        "the bubble and the microphone");
    EXPECT_EQ(bubble.Text(), words);
    // The colour was sent with an alpha of 0, which must not make the text invisible.
    EXPECT_EQ(bubble.Look.TextColor, Colors::White);
    EXPECT_EQ(tag.Descendant("Health").Descendant("Progress").Layout().Width, UiLength::Percent(60.0f));
    EXPECT_EQ(tag.Descendant("Armour").Descendant("Progress").Layout().Width, UiLength::Percent(100.0f));
    game.TakePicture("name-tags");

    Server().Send("Alice", {Rpc::Chat, Payload().U16(Id).LongText("It's me")});
    game.WaitForChat("Мария: It's me");
    // The chat takes the colour given at the spawn, FFB53D, which is 255, 181 and 61.
    EXPECT_EQ(game.Evaluate("document.querySelector('#chat-lines li:last-child span').style.color"),
              "rgb(255, 181, 61)");

    game.WaitFor([&] { return !bubble.IsShown() && !tag.Descendant("Voice").IsShown(); }, "both to run out");

    maria.Tags()->SetBubbleText("Too far to hear", Colors::White, 2.0f, 100);
    game.Play(0.3f);
    EXPECT_FALSE(bubble.IsShown());
}

TEST_F(NameTagScene, DistanceWallsAndTwoSwitchesHideATag)
{
    GameClient& game = Client();
    Players::RemotePlayer& bob = Add(Id, "Bob", Ahead(6.0f));
    UiElement& tag = bob.Tags()->Element();
    // Every cause is switched on and off again, and the tag has to return. The next cause thus
    // starts with a visible tag and cannot pass because of the one before.
    const auto expectHiddenBy = [&](const char* cause, const std::function<void(bool)>& apply) {
        apply(true);
        game.WaitFor([&] { return !tag.IsShown(); }, cause);
        apply(false);
        game.WaitFor([&] { return tag.IsShown(); }, "the tag to come back");
    };

    // The wall stands halfway to Bob, who is 6 m away. It starts on the vehicle layer, which does
    // not block the view of a tag, so that the later change of layer is the only difference.
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition(Ahead(3.0f) + Axis::Up * 2.0f);
    wall.SetLocalScale(Vec3(3.0f));
    wall.SetLayer(Layer::Vehicle);
    wall.AddComponent<BoxCollider>();
    game.Play(0.1f);
    ASSERT_TRUE(tag.IsShown()) << "only scenery hides a tag";

    expectHiddenBy("a wall", [&](bool on) { wall.SetLayer(on ? Layer::Default : Layer::Vehicle); });
    expectHiddenBy("the page",
                   [&](bool on) { game.Evaluate(fmt::format("quarro.emit('SetDrawLabelStatus', {})", !on)); });
    expectHiddenBy("the server",
                   [&](bool on) { Server().Send("Alice", {Rpc::ShowPlayerNameTag, Payload().U16(Id).U8(!on)}); });
    // The limit lies between 28 and 31 m. Bob ends up at 28 m and not where he began.
    expectHiddenBy("distance", [&](bool on) { bob.Start(bob.SetPosition(Ahead(on ? 31.0f : 28.0f), false)); });
}

TEST_F(NameTagScene, TheNextPlayerInheritsNothingWithAReusedTag)
{
    Players::RemotePlayer& bob = Add(Id, "Bob", Ahead(5.0f));
    UiElement& tag = bob.Tags()->Element();
    // With 60 seconds and a range of 50 m the bubble would still be showing on the next player if
    // the tag were not reset.
    bob.Tags()->SetBubbleText("Bye", Colors::White, 50.0f, 60'000);
    Client().WaitFor([&] {
        bob.Tags()->DrawVoiceChatIcon();
        return tag.Descendant("Voice").IsShown();
    });
    bob.Remove(false);
    Client().Tick();
    EXPECT_FALSE(tag.IsShown());

    // The same element must come back, or the checks after this would only look at a fresh tag and
    // prove nothing about reuse.
    ASSERT_EQ(&Add(Id + 1, "Eve", Ahead(5.0f)).Tags()->Element(), &tag);
    EXPECT_EQ(tag.Descendant("NickName").Text(), "Eve (71)");
    EXPECT_FALSE(tag.Descendant("BubbleText").IsShown());
    EXPECT_FALSE(tag.Descendant("Voice").IsShown());
}

TEST_F(NameTagScene, ATapSelectsAPlayerOnlyWithinTenMetresOfTheCamera)
{
    const auto tap = [&](const Players::RemotePlayer& player) {
        const Vec3 point = Camera::Main()->WorldToViewportPoint(player.Object().Position() + Axis::Up);
        Client().Evaluate(fmt::format("quarro.emit('OnScreenTap', {}, {})", point.x, point.y));
    };
    // The far player is tapped first. Had that tap selected anyone, its event would be at the
    // front and the id read below would be 70 instead of 71.
    tap(Add(Id, "Far", Ahead(12.0f, -4.0f)));
    tap(Add(Id + 1, "Near", Ahead(2.0f, 1.5f)));
    Client().WaitFor([&] { return !Server().Heard(CustomRpc::ScriptingEvent).empty(); }, "the selection");

    const std::vector<Sandbox::Server::Heard> events = Server().Heard(CustomRpc::ScriptingEvent);
    Sandbox::Server::PayloadReader sent = events.front().Read();
    EXPECT_EQ(sent.I32(), 0);
    EXPECT_EQ(sent.LongText(), "OnEntitySelected");
    // Each read moves the reader on, so the order matters, and a braced list is evaluated from
    // left to right. The values are the count 4, then 1 and the id, each after its tag 'd'.
    EXPECT_THAT((std::vector<int>{sent.I32(), sent.U8(), sent.I32(), sent.U8(), sent.I32()}),
                testing::ElementsAre(4, 'd', 1, 'd', Id + 1));
}

} // namespace

} // namespace Quarro::Testing
