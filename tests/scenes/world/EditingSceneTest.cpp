/*
 * Edits objects with the on-screen gizmo by mouse, by touch and from server orders, and checks
 * what is reported back. The tests either ask for an object by chat or send server messages
 * through Order, drag the gizmo's buttons, and then read the EditObject messages that the server
 * heard, in the order in which they came. Positions in those messages use the server's axes, with
 * the height last, while scene objects have it in y, so comparisons between the two swap y and z.
 * AwaitOrders has to come between sending orders and looking at their effect.
 */
#include "client/players/rig/Character.h"
#include "client/world/editing/EditObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiDocument.h"
#include "sandbox/content/furnishings/Furnishings.h"
#include "tests/scenes/world/WorldScene.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox::Server;
using namespace Sandbox::Furnishings;

// The fields stand in the order in which they are read from the message, as Reports fills them by
// position.
struct Report {
    bool IsPlayerObject;
    std::uint16_t Id;
    EditResponseType Type;
    Vec3 Position;
    Vec3 Angles;
};

// The position is in the server's axes: {98, 204, 10} is at a height of 10.
Post CrateAt(std::uint16_t id, const Vec3& position)
{
    return {Rpc::CreateObject,
            Payload().U16(id).I32(Crate).Vector(position).Vector({}).Float(0).U8(0).U16(0xFFFF).U16(0xFFFF)};
}

Post Edit(std::uint16_t id)
{
    return {Rpc::EditObject, Payload().Bit(true).U16(id)};
}

class EditingScene : public WorldScene {
protected:
    std::vector<Report> Reports()
    {
        std::vector<Report> reports;
        for (const Heard& heard : Server().Heard(Rpc::EditObject)) {
            PayloadReader fields = heard.Read();
            // Braces guarantee evaluation from left to right, which the reader depends on. The
            // same calls as arguments in round brackets could run in any order and mix up the
            // fields.
            reports.push_back(
                {fields.Bit(), fields.U16(), EditResponseType{fields.I32()}, fields.Vector(), fields.Vector()});
        }
        return reports;
    }

    void WaitForPanel(bool isShown)
    {
        Client().WaitFor([&] { return Client().IsShown("#object-editor") == isShown; }, "the panel");
    }

    /// In window pixels from the top left.
    static Vec2 ButtonOf(const SceneObject& edited, ControlType type)
    {
        // Needs an object that is being edited now, as only then does it carry an EditObject with
        // its gizmo.
        UiElement& label = edited.GetComponent<EditObject>()->Gizmo().ControlButtons.at(type).Label();
        const Vec2 screen = UiDocument::ToScreen(label.Box().Center());
        // Screen points count from the bottom and the mouse from the top: with a screen 600 high,
        // 150 becomes 450.
        return {screen.x, static_cast<float>(Renderer::ScreenSize().y) - screen.y};
    }

    void DragWithMouse(const SceneObject& edited, ControlType type, const Vec2& pixels)
    {
        const Vec2 start = ButtonOf(edited, type);
        Client().MoveMouse(start);
        Client().Press(MouseButton::Left);
        // Goes there in four moves, for 200 pixels at 50, 100, 150 and 200, so the drag is seen as
        // a movement. All are counted from the first position, because the button travels along
        // with the object.
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f})
            Client().MoveMouse(start + pixels * share);
        Client().Release(MouseButton::Left);
    }
};

TEST_F(EditingScene, APlayerDragsAndTurnsACrateWithTheMouseAndTheServerHearsWhereItIs)
{
    GameClient& game = Join("Alice");
    game.Say("/object");
    const SceneObject& crate = WaitForObject(Crate);
    WaitForPanel(true);
    EXPECT_FALSE(game.IsShown("[data-action=scale]"));
    game.Play(1.0f);
    const Vec3 start = crate.Position();

    DragWithMouse(crate, ControlType::X, {200, 0});
    EXPECT_GT(crate.Position().x, start.x + 0.5f);
    // The product blanks out x, so that only the two axes that the drag must leave alone are
    // compared.
    EXPECT_THAT(crate.Position() * Vec3(0, 1, 1), IsNear(start * Vec3(0, 1, 1)));
    game.WaitFor([&] { return !Reports().empty(); }, "an update");
    EXPECT_EQ(Reports().front().Type, EditResponseType::Update);

    game.Click("[data-action=rotate]");
    game.Play(0.2f);
    // Pixels grow downwards, so -150 drags up.
    DragWithMouse(crate, ControlType::Y, {0, -150});
    const float yaw = crate.EulerAngles().y;
    EXPECT_GT(yaw, 3.0f);
    game.TakePicture("editing");

    // The jump key lends the mouse back to the camera.
    game.Press(Key::LeftShift);
    game.Play(0.3f);
    EXPECT_FALSE(Window::Get().IsCursorVisible());
    // The same key would normally make her jump, so she must still be standing on the ground.
    EXPECT_LT(Alice().Object().Position().y, 10.1f);
    game.Release(Key::LeftShift);

    game.Click("[data-action=save]");
    game.WaitForChat("Placed at");
    WaitForPanel(false);
    const Report saved = Reports().back();
    EXPECT_EQ(saved.Type, EditResponseType::Save);
    // Only x was dragged, so y and z are those from the start, in the server's order. The last
    // report is the save, since updates come before it.
    EXPECT_THAT(saved.Position, IsNear(Vec3(crate.Position().x, start.z, start.y)));
    // A turn about the engine's y is one about the server's z in the opposite sense: a yaw of 30
    // is reported as (0, 0, -30).
    EXPECT_THAT(saved.Angles, IsNear(Vec3(0, 0, -yaw), 0.01f));
    EXPECT_NEAR(crate.EulerAngles().y, yaw, 0.01f);
    EXPECT_FALSE(Window::Get().IsCursorVisible() || Alice().Controller()->IgnoreJump || Pools::Objects().EditingObject);
    EXPECT_TRUE(Server().Heard(Rpc::EditAttachedObject).empty());
}

TEST_F(EditingScene, AFingerDragsACrateToo)
{
    m_Launch.Touch = true;
    GameClient& game = Join("Alice");
    game.Say("/object");
    const SceneObject& crate = WaitForObject(Crate);
    WaitForPanel(true);
    game.Click("[data-action=move]");
    game.Play(1.0f);
    const Vec3 start = crate.Position();

    Vec2 finger = ButtonOf(crate, ControlType::Y);
    game.Touch(TouchPhase::Start, finger);
    // The finger climbs 2 pixels in each poll until the crate follows, so the test needn't know
    // how many pixels make a metre.
    game.WaitFor(
        [&] {
            finger.y -= 2.0f;
            game.Touch(TouchPhase::Move, finger);
            return crate.Position().y > start.y + 0.2f;
        },
        "the crate to rise");
    game.Touch(TouchPhase::End, finger);
    game.TakePicture("editing-by-touch");

    game.Click("[data-action=save]");
    game.WaitForChat("Placed at");
    // The report has the height in z, the scene object in y.
    EXPECT_GT(Reports().back().Position.z, start.y + 0.2f);
}

TEST_F(EditingScene, AnEditEndsCleanlyHoweverItIsInterrupted)
{
    GameClient& game = Join("Alice");
    const auto editedId = [] { return Pools::Objects().EditingObject ? Pools::Objects().EditingObject->ID : NoID; };

    // Requests that wait for a far object are dropped by a cancel and by removal.
    Order(CrateAt(1, {900, 200, 10}));
    Order(CrateAt(2, {900, 200, 10}));
    Order(Edit(1));
    Order({Rpc::CancelEdit});
    Order(Edit(2));
    // Crate 2 is created again under the same number, which removes the one that the request was
    // waiting for. Crate 1 stays the same object and is only moved near, so there the cancel alone
    // has to have worked.
    Order(CrateAt(2, {98, 204, 10}));
    Order({Rpc::SetObjectPos, Payload().U16(1).Vector({102, 204, 10})});
    AwaitOrders();
    // Both must have appeared before the check, or no edit would start simply because there is
    // nothing to edit yet.
    game.WaitFor([] { return Pools::Objects().Get(1)->Object() && Pools::Objects().Get(2)->Object(); }, "both crates");
    game.Play(0.1f);
    EXPECT_EQ(editedId(), NoID);

    // Covers an edit begun again on the same crate and one that passes to another crate, both
    // without a cancel in between.
    for (const std::uint16_t id : {1, 1, 2}) {
        Order(Edit(id));
        AwaitOrders();
        game.Play(0.1f);
        EXPECT_EQ(editedId(), id);
        EXPECT_TRUE(game.IsShown("#object-editor"));
    }

    Order({Rpc::DestroyObject, Payload().U16(2)});
    WaitForPanel(false);
    EXPECT_EQ(editedId(), NoID);
    // Neither the dropped requests, nor the switches, nor the removal of an edited crate may send
    // a report. This also lets the count below start from zero.
    EXPECT_TRUE(Reports().empty());

    Order(Edit(1));
    WaitForPanel(true);
    game.Press(Key::Escape);
    WaitForPanel(false);
    AwaitOrders();
    // Ends the test if there isn't exactly one report, since the next lines read the first.
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Type, EditResponseType::Cancel);
    EXPECT_TRUE(Reports()[0].IsPlayerObject);
}

TEST_F(EditingScene, AHatSitsOnTheHeadAndComesBackFromTheServerAsItWasAdjusted)
{
    GameClient& game = Join("Alice");
    game.Say("/wear hat");
    game.Say("/adjust hat");
    WaitForPanel(true);
    // A handle rather than a reference, because saving makes the server send the hat again and
    // this object goes away. The handle then turns null, which the wait further down relies on.
    const Handle<SceneObject> hat = &Alice().GetAttachedObject(0)->Object();
    EXPECT_EQ(hat->Parent(), Alice().Controller()->BoneTransform(Bone::Head));
    EXPECT_GT(hat->Up().y, 0.95f);

    game.Click("[data-action=scale]");
    game.Play(1.0f);
    DragWithMouse(*hat, ControlType::Y, {0, -100});
    game.Click("[data-action=rotate]");
    game.Play(0.2f);
    DragWithMouse(*hat, ControlType::X, {300, 0});
    // Copied before the save, as the edited hat can't be asked any more once it has been replaced.
    const Vec3 scale = hat->LocalScale();
    const Quat rotation = hat->LocalRotation();
    EXPECT_GT(scale.y, 1.05f);
    game.TakePicture("editing-hat");

    game.Click("[data-action=save]");
    game.WaitFor([&] { return !hat; }, "the server's hat");
    const SceneObject& returned = Alice().GetAttachedObject(0)->Object();
    EXPECT_THAT(returned.LocalScale(), IsNear(scale));
    EXPECT_LT(Math::Angle(returned.LocalRotation(), rotation), 0.3f);
    // An attached object is reported by a message of its own kind, so none of the object edits may
    // have been heard.
    EXPECT_TRUE(Reports().empty());

    // A cancel in the same breath leaves no gizmo to turn up a frame later; a bad model or bone leaves an empty slot.
    const auto wear = [&](int slot, int model, int bone) {
        // The order of the fields is fixed by the message. The callers vary just slot, model and
        // bone; the two offsets stay zero and the scale one.
        Order({Rpc::SetPlayerAttachedObject, Payload()
                                                 .U16(Alice().ID())
                                                 .I32(slot)
                                                 .Bit(true)
                                                 .I32(model)
                                                 .I32(bone)
                                                 .Vector({})
                                                 .Vector({})
                                                 .Vector(Vec3(1))});
    };
    Order({Rpc::EditAttachedObject, Payload().I32(0)});
    Order({Rpc::CancelEdit});
    wear(1, -1, 2);
    wear(2, Crate, 99);
    AwaitOrders();
    game.Play(0.2f);
    // Slot 0 isn't touched by the orders above, so the reference to the returned hat still holds.
    EXPECT_FALSE(returned.GetComponent<EditObject>() || Alice().EditingAttachedObject);
    EXPECT_FALSE(Alice().GetAttachedObject(1) || Alice().GetAttachedObject(2));
    EXPECT_EQ(m_Log.Count("Failed to create an object attached to the player: model -1 was not found"), 1);
}

} // namespace
} // namespace Quarro::Testing
