/*
 * Checks how a vehicle's look follows what the server and callers ask of it. A typical test spawns
 * a vehicle through the fixture, pushes a message with Send or Receive or calls the vehicle's own
 * accessor, lets loading finish, then reads back materials, nodes or settings. Loading takes time,
 * so requests made before LetLoad can overlap, and several tests use that to check which request
 * wins. The last test needs no vehicle and reads the corners that a plate's texts leave on a
 * canvas.
 */
#include "client/vehicles/looks/PlateStyle.h"
#include "client/vehicles/looks/VehicleLights.h"
#include "client/vehicles/looks/VehicleMods.h"
#include "client/vehicles/looks/VehiclePaint.h"
#include "client/vehicles/looks/VehicleWindows.h"
#include "client/world/lights/LightsCulling.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/MeshRenderer.h"
#include "sandbox/content/vehicles/Tuning.h"
#include "tests/client/vehicles/WorkshopFixture.h"

namespace Quarro::Testing {
namespace {

using namespace Vehicles;
using Network::RPC_CustomType;
using Network::RPC_Type;
using Slot = Data::VisualComponentType;
using Node = Data::TransformComponentType;
using Byte = std::uint8_t;
using VehicleLooks = WorkshopFixture;
namespace Tuning = Sandbox::Tuning;

// Looks at direct children alone and at their own active flag, so a hidden parent does not matter
// and a part that is switched off rather than destroyed is left out.
std::vector<std::string> ShownChildren(const SceneObject& node)
{
    std::vector<std::string> names;
    for (const SceneObject* child : node.Children()) {
        if (child->IsActiveSelf())
            names.push_back(child->Name());
    }
    return names;
}

// Searches the whole tree. The pointers are borrowed from the vehicle, so take the list again
// after anything that may switch or destroy lights.
std::vector<Light*> ShiningLights(const Controllers::BaseVehicle& vehicle)
{
    std::vector<Light*> lights = vehicle.Object().GetComponentsInTree<Light>();
    std::erase_if(lights, [](const Light* light) { return !light->IsEnabled(); });
    return lights;
}

TEST_F(VehicleLooks, APaintJobCoversTheColoursUntilRemovedAndOnlyTheNewestCounts)
{
    Automobile& car = Spawn(Fleet::Saloon);
    const Automobile& twin = Spawn(Fleet::Saloon, {10, 0, 0});
    // This one material is read until the end of the test, so paint has to change it in place;
    // swapping the renderer's material would leave the later checks looking at a stale object.
    const auto body = MaterialOf(car, Slot::FirstColor);
    // The first colour goes out as 0x101, which is 257 and too large for a byte; its low byte is
    // 1.
    Receive(RPC_Type::ScmEvent, std::uint16_t{0}, 3u, int{car.ID}, 0x101, 3);
    EXPECT_EQ(body->MainColor(), Color::FromRgb(0xF5F5F5));
    EXPECT_EQ(MaterialOf(car, Slot::SecondColor)->MainColor(), Color::FromRgb(0x840410));

    // The missing texture gets time to fail on its own. Racing and waves are then requested with
    // no wait between them, so the later request must win whichever load ends first. The scoop
    // joins before the paint has been given time to load and must be painted too.
    car.Paint().SetPaintJob("Sandbox", "missing");
    LetLoad();
    car.Paint().SetPaintJob("Sandbox", "racing");
    car.Paint().SetPaintJob("Sandbox", "waves");
    car.Mods().AddComponent(Tuning::Scoop.Id);
    LetLoad();
    // The comparisons below are by identity, so they rely on a second load of the same path giving
    // the texture the vehicle already holds.
    const auto waves = Assets::Load<Texture>("Assets/Textures/Vehicle Paints/Sandbox/waves.png").GetBlocking();
    EXPECT_EQ(body->MainTexture(), waves);
    EXPECT_EQ(body->MainColor(), Colors::White);
    EXPECT_EQ(car.Object().FindInTree("bnt_scoop")->GetComponent<MeshRenderer>()->SharedMaterial()->MainTexture(),
              waves);
    // The twin is the same model, so a material shared between vehicles would show the paint here.
    EXPECT_EQ(MaterialOf(twin, Slot::FirstColor)->MainTexture(), nullptr);
    EXPECT_EQ(MaterialOf(twin, Slot::FirstColor)->MainColor(), Colors::Black);

    // A colour set under a paint job does not show at once. It is remembered and appears at the
    // end, when the paint job is gone.
    car.Paint().SetFirstColor(255);
    EXPECT_EQ(body->MainTexture(), waves);
    // Removed before it has been given time to load: a load that ends late must not put the
    // texture back.
    car.Paint().SetPaintJob("Sandbox", "racing");
    car.Paint().RemovePaintJob();
    LetLoad();
    EXPECT_EQ(body->MainTexture(), nullptr);
    EXPECT_EQ(body->MainColor(), Color::FromRgb(0x28344E));
}

TEST_F(VehicleLooks, TintingTwiceAndResettingOnceGivesTheModelsGlassBack)
{
    const Automobile& car = Spawn(Fleet::Saloon);
    const auto side = MaterialOf(car, Slot::SideGlass);
    const Color clear = side->MainColor();
    // Window 1 is tinted twice, so the second tint must not mistake the first for the model's own
    // glass. Windows 3 and -1 must leave the front glass alone.
    for (const int window : {1, 1, 3, -1})
        Send(RPC_CustomType::SetVehicleWindowColor, int{car.ID}, window, Byte{255}, Byte{0}, Byte{0}, Byte{51});
    // Held weakly so that the test does not keep the texture alive; the last check can then tell
    // that the reset let go of it. The strength of the tint sits in the material: 51 / 255 = 0.2.
    const std::weak_ptr<Texture> tint = side->MainTexture();
    EXPECT_THAT(tint.lock()->Pixels, testing::ElementsAre(128, 0, 0, 255));
    EXPECT_EQ(side->MainColor(), Colors::White.WithAlpha(0.2f));
    EXPECT_EQ(MaterialOf(car, Slot::FrontGlass)->MainTexture(), nullptr);

    Send(RPC_CustomType::ResetVehicleWindowColor, int{car.ID}, 1);
    EXPECT_EQ(side->MainColor(), clear);
    EXPECT_TRUE(tint.expired());
}

TEST_F(VehicleLooks, NewWheelsTakeTheSizeAndThePlaceOfTheStockOnesUntilRemoved)
{
    const Automobile& truck = Spawn(Fleet::Truck);
    SceneObject& wheel = *truck.ModelData().TransformsMap.at(Node::LeftBackWheel);
    const Vec3 stockSize = wheel.GetComponentInTree<MeshRenderer>()->LocalBounds().Size();

    // The last action is 0, which fits the wheels, so exactly one set must show whatever the three
    // requests before it left behind.
    for (const int action : {0, 1, 2, 0})
        Send(RPC_CustomType::SetVehicleComponent, int{truck.ID}, Tuning::Wheels.Id, action);
    LetLoad();
    EXPECT_THAT(ShownChildren(wheel), testing::ElementsAre("wheel_gold"));
    const auto& copy = *wheel.GetComponentInTree<MeshRenderer>();
    // The bounds are those of the bare mesh, so the copy's scale has to be multiplied in before
    // the sizes can be compared.
    EXPECT_THAT(copy.LocalBounds().Size() * copy.Object().LocalScale(), IsNear(stockSize));

    Receive(RPC_Type::RemoveVehicleComponent, truck.ID, static_cast<std::uint16_t>(Tuning::Wheels.Id));
    EXPECT_THAT(ShownChildren(wheel), testing::ElementsAre("tyre"));
}

TEST_F(VehicleLooks, ASlotKeepsThePartAskedForLastAndABrokenOneLeavesNoTrace)
{
    EXPECT_EQ(VehicleMods::SlotOf("wg_r_skirt"), VehicleMods::Slot::RightSideSkirt);
    EXPECT_EQ(VehicleMods::SlotOf("wg_l_skirt"), VehicleMods::Slot::LeftSideSkirt);
    EXPECT_EQ(VehicleMods::SlotOf("nitro"), VehicleMods::Slot::None);

    const Automobile& car = Spawn(Fleet::Saloon);
    Define(500);
    Define(501);
    Define(502, R"([{"mesh": 7}])");
    VehicleMods& mods = car.Mods();
    // Of the two, only the second is loaded already.
    const auto held = Assets::Load<Template>(Definitions::DefinitionDatabase::Get(501)->PrefabAssetPath).GetBlocking();
    // Model 501 can be fitted at once, while 500 still has to load and may finish later; it must
    // not push out the newer part. The broken 502 must not displace 501 either, and 12345 is not
    // defined by this test.
    for (const int model : {500, 501, 502, 12345, Tuning::FrontBumper.Id})
        mods.AddComponent(model);
    LetLoad();
    EXPECT_FALSE(mods.IsFitted(500));
    EXPECT_TRUE(mods.IsFitted(501));

    // The stock bumper is hidden, not destroyed, so it can still tell where the new one belongs.
    const SceneObject& stock = *car.ModelData().TransformsMap.at(Node::FrontBumper);
    EXPECT_FALSE(stock.IsActiveSelf());
    EXPECT_THAT(car.Object().FindInTree("fbmp_sport")->Position(), IsNear(stock.Position()));
}

TEST_F(VehicleLooks, WhatComesBeforeTheVehicleIsAppliedInOrderOrDroppedWithAWarning)
{
    const Byte no = 0;
    const Byte yes = 1;
    // Vehicle 1 does not exist yet, so the messages have to wait for it. Four flags follow the
    // second number: here the third brings a colour of four bytes and the fourth a plate with its
    // type and two texts. The byte after that counts the components.
    Send(RPC_CustomType::InitVehicle, 1, std::uint16_t{0}, no, no, yes, yes, yes, yes, Byte{255}, yes, 7, "Т123", "50",
         Byte{2}, Tuning::Spoiler.Id, Tuning::Rack.Id);
    // Takes off the rack that the message before it fits, which comes out right only if the two
    // are applied in order.
    Send(RPC_CustomType::SetVehicleComponent, 1, Tuning::Rack.Id, 1);
    // Cut short: the action is missing.
    Send(RPC_CustomType::SetVehicleComponent, 1, Tuning::Scoop.Id);
    // Announces two components but carries one, so the exhaust must not be fitted either.
    Send(RPC_CustomType::InitVehicle, 1, std::uint16_t{0}, no, no, no, no, Byte{2}, Tuning::Exhaust.Id);
    Send(RPC_CustomType::SetVehicleComponent, 99, Tuning::Rack.Id, 0);
    // In the frame of the building, before those that wait have been resumed.
    const Subscription latecomer = FrameLoop::Get().OnInput.Subscribe([sent = false]() mutable {
        // Sent once, as soon as the vehicle is in the pool. It has to queue behind the waiting
        // messages: applied first, it would find no tint to remove, and the tint would then stay
        // on the back glass.
        if (Pools::Vehicles().Get(1) && !std::exchange(sent, true))
            Send(RPC_CustomType::ResetVehicleWindowColor, 1, 2);
    });
    const Automobile& car = Spawn(Fleet::Saloon);
    LetLoad();
    // Vehicle 99 is never created, so its message is dropped only when the wait for it runs out.
    RunSeconds(10.0f);

    EXPECT_EQ(car.LicensePlate().Settings().Type, LicensePlateType::Taxi);
    EXPECT_EQ(car.LicensePlate().Settings().FirstText, "Т123");
    EXPECT_EQ(MaterialOf(car, Slot::LicensePlate)->MainTexture()->Width, 520);
    EXPECT_EQ(MaterialOf(car, Slot::BackGlass)->MainTexture(), nullptr);
    EXPECT_TRUE(car.Mods().IsFitted(Tuning::Spoiler.Id));
    for (const Sandbox::TuningPart& part : {Tuning::Rack, Tuning::Scoop, Tuning::Exhaust})
        EXPECT_FALSE(car.Mods().IsFitted(part.Id)) << part.Name;
    // One each for the missing action, the short component list and vehicle 99.
    EXPECT_THAT(m_Log.Messages(LogType::Warning), testing::Contains(testing::StartsWith("Dropped")).Times(3));
}

TEST_F(VehicleLooks, TheServersHandlingIsReadFieldByFieldAndRefusedWhenItWouldBreakThePhysics)
{
    const Automobile& car = Spawn(Fleet::Saloon);
    // The message leaves this value as the model has it, so it is noted beforehand for the
    // comparison.
    const float gearing = car.Handling().MaxGearVelocity;
    const auto send = [&](float mass, float acceleration, float force, float upperLimit, float seatOffset) {
        // Nearly all the numbers differ, so a field that is read out of place shows up. The order
        // is not that of the struct: 0.07 and 0.08, for example, change places in the expected
        // vector.
        Send(RPC_CustomType::SetVehicleHandling, int{car.ID}, 0, mass, 4.0f, 5.0f, 0.06f, 0.07f, 0.08f, Byte{9}, 0.9f,
             '4', 'D', Byte{4}, 0, acceleration, 16.0f, 170.0f, 18.0f, 0.19f, 20.0f, 21.0f, 0.22f, force, 0.24f, 25.0f,
             upperLimit, -0.27f, 0.28f, 29.0f, 30.0f, 31u, 32u, seatOffset, 34u, Byte{35}, Byte{36}, Byte{37});
    };
    send(1300.0f, 15.0f, 2.3f, 0.26f, 0.33f);
    const CommonVehicleHandling expected{1300.0f,
                                         4.0f,
                                         5.0f,
                                         {0.06f, 0.08f, 0.07f},
                                         9,
                                         0.9f,
                                         21.0f,
                                         0.22f,
                                         4,
                                         gearing,
                                         15.0f,
                                         16.0f,
                                         DriveType::AWD,
                                         u'D',
                                         18.0f,
                                         0.19f,
                                         false,
                                         20.0f,
                                         2.3f,
                                         0.24f,
                                         25.0f,
                                         0.26f,
                                         -0.27f,
                                         0.28f,
                                         29.0f,
                                         0.33f,
                                         30.0f,
                                         31,
                                         HandlingFlags{32},
                                         34,
                                         35,
                                         36,
                                         37,
                                         170.0f};
    EXPECT_EQ(car.Handling(), expected) << car.Handling().ToString();

    // One bad value at a time: no mass, no acceleration, no force, an upper limit equal to the
    // -0.27 that follows it, and a seat offset that is not a number. The mass of 900 instead of
    // 1300 would give away a message that was applied in part.
    send(0.0f, 15.0f, 2.3f, 0.26f, 0.33f);
    send(900.0f, 0.0f, 2.3f, 0.26f, 0.33f);
    send(900.0f, 15.0f, 0.0f, 0.26f, 0.33f);
    send(900.0f, 15.0f, 2.3f, -0.27f, 0.33f);
    send(900.0f, 15.0f, 2.3f, 0.26f, NAN);
    EXPECT_EQ(car.Handling(), expected);
}

TEST_F(VehicleLooks, BrakeLightsAreDarkDimOrBrightAndAllLightsGoOutOfSightOfTheCamera)
{
    SceneObject& camera = SceneObject::Create("Camera").AddComponent<Camera>().Object();
    camera.AddComponent<Global::LightsCulling>();
    Automobile& car = Spawn(Fleet::Saloon, {0, 0, 40});
    // Two frames pass first so that the lights can react. The material is fetched anew at each
    // call, and a missing emission keyword counts as dark.
    const auto brakeGlow = [&] {
        RunFrames(2);
        const auto lamp = MaterialOf(car, Slot::BrakeLights);
        return lamp->HasKeyword("_EMISSION") ? lamp->GetColor("_EmissionColor").R : 0.0f;
    };

    car.Lights().SetEnabled(true);
    car.Physics().HandBrakeInput = 1.0f;
    // With the engine off the handbrake does not count, so the lamps have only the dim glow of the
    // lights that are on.
    EXPECT_FLOAT_EQ(brakeGlow(), 1.2f) << "the engine is off";
    const std::vector<Light*> headlights = ShiningLights(car);
    ASSERT_EQ(headlights.size(), 2u);
    EXPECT_NEAR(headlights[0]->Object().Position().x, -headlights[1]->Object().Position().x, 0.01f);

    car.SetEngineState(true);
    car.Lights().SetEnabled(false);
    // Now the engine runs and the handbrake counts: bright even though the lights are off. The
    // light that shines points backwards.
    EXPECT_EQ(brakeGlow(), 6.0f);
    EXPECT_LT(ShiningLights(car).at(0)->Object().Forward().z, -0.99f);

    // Turned right round, the camera has the car 40 m behind it.
    camera.SetEulerAngles({0, 180, 0});
    RunFrames();
    EXPECT_THAT(ShiningLights(car), testing::IsEmpty());
    car.Physics().HandBrakeInput = 0.0f;
    EXPECT_EQ(brakeGlow(), 0.0f);
}

TEST(PlateStyle, TextIsCentredOnItsAnchorAndAUkrainianRegionIsSplitByCharacters)
{
    const auto font = Font::Default();
    // Gives only the x of each corner, in drawing order. Equal lists therefore mean the same glyph
    // layout across the plate.
    const auto corners = [&](const CustomFeatures::LicensePlate& plate, LicensePlateType style) {
        Canvas canvas({520, 112});
        PlateStyle::Of(style).DrawTexts(canvas, *font, plate);
        std::vector<float> xs;
        for (const Canvas::Vertex& vertex : canvas.Vertices())
            xs.push_back(vertex.Position.x);
        return xs;
    };
    constexpr auto UA = LicensePlateType::UA;
    constexpr auto Custom = LicensePlateType::Custom;

    const auto [left, right] = std::ranges::minmax(corners({Custom, "WIDE 1", "unused"}, Custom));
    // The anchor lies at 0.505 * 520 = 262.6 pixels. The centred width runs 5 pixels past the last
    // corner on the right.
    EXPECT_NEAR((left + right + 5.0f) / 2.0f, 0.505f * 520.0f, 0.01f);
    // The region's letters take two bytes each in UTF-8, so a split after two bytes would part Ж
    // from Я. Split after two characters, the region gives ЖЯ and 01 with the number between them.
    EXPECT_EQ(corners({UA, "1234", "ЖЯ01"}, UA), corners({Custom, "ЖЯ 1234 01"}, UA));
    // A region shorter than two characters leaves nothing after the number but must not be read
    // past its end.
    EXPECT_EQ(corners({UA, "1234", "Ж"}, UA), corners({Custom, "Ж 1234 "}, UA));
    // A style that does not exist draws nothing.
    EXPECT_THAT(corners({Custom, "A", "B"}, LicensePlateType{-3}), testing::IsEmpty());
}

} // namespace
} // namespace Quarro::Testing
