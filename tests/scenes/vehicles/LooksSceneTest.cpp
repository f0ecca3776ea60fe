/*
 * Changes a car's looks by chat commands and judges the result from pictures. The fixture puts the
 * player at the wheel of a saloon, places the camera in the car's own axes and waits for material
 * slots to change; the tests then compare shares of colour, brightness or difference inside fixed
 * rectangles of two pictures. Such a comparison only means something while camera and car stay put
 * relative to each other, so pictures that are compared mostly share their viewpoint. Car() looks
 * the vehicle up at each call and needs the player to be in an automobile.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/interface/camera/MainCamera.h"
#include "client/players/LocalPlayer.h"
#include "client/vehicles/effects/TireEffects.h"
#include "client/vehicles/looks/VehicleLights.h"
#include "client/vehicles/looks/VehicleMods.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "client/world/time/WorldTime.h"
#include "engine/assets/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "sandbox/content/vehicles/Tuning.h"
#include "tests/scenes/support/SceneFixture.h"

namespace Quarro::Testing {
namespace {

using Data::VisualComponentType;
using Vehicles::Controllers::Automobile;

constexpr Rect Middle{0.25f, 0.3f, 0.5f, 0.45f};

Automobile& Car()
{
    // The cast to a reference throws std::bad_cast for any other kind of vehicle, so a wrong one
    // ends the test here.
    return dynamic_cast<Automobile&>(*Pools::Players().LocalPlayer().Vehicle());
}

std::shared_ptr<Material> MaterialOf(const Automobile& car, VisualComponentType type)
{
    // The first visual of the type stands for the whole slot. The car must have one, with at least
    // one material, because the iterator is used directly.
    return std::ranges::find(car.ModelData().Visuals, type, &Data::VisualComponentData::Type)
        ->Materials[0]
        .SharedMaterial();
}

bool IsRed(const Color& color)
{
    // Red has to dominate, not just be strong: (0.5, 0.2, 0.2) counts, while a pale (0.9, 0.6,
    // 0.6) doesn't, as 0.9 is less than twice 0.6.
    return color.R > 0.35f && color.R > 2.0f * color.G && color.R > 2.0f * color.B;
}

class LooksScene : public SceneFixture {
protected:
    /// At the wheel of a saloon, with the page out of the pictures.
    GameClient& Drive(std::string_view from)
    {
        m_ServerOptions.IsFurnished = false;
        GameClient& game = Join();
        game.Evaluate("document.documentElement.style.opacity = 0");
        game.Say(fmt::format("/pos {}", from));
        game.Say("/vehicle saloon");
        // IsDriver comes first because Car() dereferences the vehicle, which isn't there until the
        // server has answered.
        game.WaitFor(
            [] { return Pools::Players().LocalPlayer().IsDriver() && Car().EngineState() && !Car().IsFreezed(); },
            "the car");
        game.Play(1.0f);
        return game;
    }

    /// The points are in the car's own axes.
    Picture Photograph(std::string_view name, const Vec3& from, const Vec3& at = {})
    {
        // Both points go through the car's transform, so the same arguments give the same view
        // wherever the car stands. The tick lets a frame run with the camera in its new place
        // before the picture is taken.
        MainCamera::Get().SetPosition(Car().Object().TransformPoint(from));
        MainCamera::Get().SetLookPosition(Car().Object().TransformPoint(at));
        Client().Tick();
        return Client().TakePicture(name);
    }

    /// Says the command, and waits until the slot has another colour or picture.
    void Change(VisualComponentType slot, std::string_view command)
    {
        // The material is looked up anew in each poll, so a change counts whether the material was
        // altered or replaced by another.
        const auto look = [&] {
            return std::pair(MaterialOf(Car(), slot)->MainColor(), MaterialOf(Car(), slot)->MainTexture());
        };
        // Taken before the command is said, or a quick answer could already be in it. A command
        // that leaves colour and picture as they were makes the wait fail.
        const auto before = look();
        Client().Say(command);
        Client().WaitFor([&] { return look() != before; }, command);
    }
};

TEST_F(LooksScene, ACarIsPaintedTunedTintedAndPlatedAndANewcomerSeesItSo)
{
    GameClient& game = Drive("100 215 11");
    const Vec3 corner(4.2f, 1.3f, 3.6f);
    const Picture blue = Photograph("car-blue", corner);
    Change(VisualComponentType::FirstColor, "/paint 175 0");
    const Picture red = Photograph("car-red", corner);
    // Measured against the blue picture, so that red things in the background count on both sides
    // and cancel out.
    EXPECT_GT(red.Share(IsRed, Middle), blue.Share(IsRed, Middle) + 0.15f);

    Change(VisualComponentType::SideGlass, "/tint 10 20 40 235");
    for (const char* part : {"spoiler", "wheels", "skirts", "bumpers", "scoop", "exhaust", "surfboard"})
        game.Say(fmt::format("/tune {}", part));
    // Ends only when each part in Tuning::All is fitted, so the loop above has to name a command
    // for each of them.
    game.WaitFor([] {
        return std::ranges::all_of(Sandbox::Tuning::All,
                                   [](const auto& part) { return Car().Mods().IsFitted(part.Id); });
    });
    EXPECT_GT(Photograph("car-tuned", corner).DifferenceFrom(red, Middle), 0.1f);
    Change(VisualComponentType::FirstColor, "/paintjob waves");
    // Negating z moves the camera from the front corner to the rear one on the same side, (4.2,
    // 1.3, -3.6). The upper limit shows that the paint job covers the red.
    EXPECT_LT(Photograph("car-paint-job", corner * Vec3(1, 1, -1)).Share(IsRed, Middle), 0.05f);

    const auto isInk = [](const Color& color) { return color.R + color.G + color.B < 0.6f; };
    const auto isWhiteInk = [](const Color& color) { return color.R > 0.5f; };
    for (const std::string_view plate : {"ru А123ВС 777", "kz 456ABC 02", "by 7890AB -7", "ua 1234 AAВІ",
                                         "custom QUARRO", "police А001МР 99", "taxi ТК505 50"}) {
        // The word before the first space, such as "ru", names the picture and picks the colour of
        // ink to look for.
        const std::string_view type = plate.substr(0, plate.find(' '));
        Change(VisualComponentType::LicensePlate, fmt::format("/plate {}", plate));
        // The camera is behind the car at the height of the plate and looks straight ahead, so the
        // text falls into the same rectangle for each type.
        const Picture picture = Photograph(fmt::format("plate-{}", type), {0, -0.36f, -2.95f}, {0, -0.36f, 0});
        const Rect text{0.32f, 0.44f, 0.25f, 0.12f};
        const float inked = type == "police" ? picture.Share(isWhiteInk, text) : picture.Share(isInk, text);
        // Bounded on both sides: too little ink means a plate without text, too much means that
        // something dark or bright fills the rectangle.
        EXPECT_THAT(inked, testing::AllOf(testing::Gt(0.08f), testing::Lt(0.7f))) << plate;
    }

    // Bob joins after all the changes, so he can only know them from what the server tells a
    // newcomer. The lambda captures nothing and gets the car's ID as Json, by which he finds his
    // own copy of the car. The text he waits for is that of the last plate in the loop.
    JoinOther("Bob").Run(
        [](GameClient& his, const Json& id) {
            his.WaitFor([&] {
                const auto* car = Pools::Vehicles().Get<Automobile>(id);
                return car && car->Mods().IsFitted(Sandbox::Tuning::Wheels.Id) &&
                       car->LicensePlate().Settings().FirstText == "ТК505" &&
                       MaterialOf(*car, VisualComponentType::FirstColor)->MainTexture() &&
                       MaterialOf(*car, VisualComponentType::BackGlass)->MainColor().A > 0.9f;
            });
        },
        Car().ID);
}

TEST_F(LooksScene, HeadlightsLightTheRoadAtNightAndBrakeLightsFollowTheBrake)
{
    GameClient& game = Drive("100 185 11");
    game.Say("/time 2");
    game.WaitFor(WorldTime::IsNight, "the night");
    const Vec3 behind(2.6f, 2.2f, -7.0f);
    const Vec3 ahead(0.0f, 0.0f, 3.0f);
    // All three pictures of this test use this viewpoint, so that a rectangle covers the same
    // patch of ground in each.
    const Picture dark = Photograph("car-unlit", behind, ahead);

    game.Say("/lights");
    game.WaitFor([] { return Car().Lights().State(); }, "the lights");
    const Picture lit = Photograph("car-headlights", behind, ahead);
    const Rect road{0.5f, 0.45f, 0.2f, 0.12f};
    EXPECT_GT(lit.Brightness(road), dark.Brightness(road) + 0.1f);

    game.Press(Key::Space);
    game.WaitFor([] { return Car().IsBrake(); }, "the brake");
    const Rect groundBehind{0.2f, 0.92f, 0.2f, 0.08f};
    // Compared with the picture that already has the headlights on, so the added red can only be
    // put down to the brake. Space stays pressed while the picture is taken.
    EXPECT_GT(Photograph("car-brake-lights", behind, ahead).MeanColor(groundBehind).R,
              lit.MeanColor(groundBehind).R + 0.1f);
}

TEST_F(LooksScene, ALongSkidLeavesMarksAndSmoke)
{
    GameClient& game = Drive("110 200 11");
    game.Say("/drift");
    // The drive type serves as the sign that the new handling has arrived; only then is the
    // steering lock worth checking.
    game.WaitFor([] { return Car().Handling().DriveType == Vehicles::DriveType::RWD; }, "the handling");
    EXPECT_EQ(Car().Handling().SteeringLock, 40.0f);

    // Zero also stands for a particle system that doesn't exist yet, so the wait can start before
    // the first puff.
    const auto countPuffs = [] {
        const auto* smoke = Vehicles::TireEffects::Get().Object().GetComponentInTree<ParticleSystem>();
        return smoke ? smoke->ParticleCount() : 0;
    };
    // Full gas with the wheels turned keeps the driven rear tyres sliding. Neither key is
    // released, so the skid goes on through the wait.
    game.Press(Key::W);
    game.Press(Key::A);
    game.FastForward(8.0f);
    game.WaitFor([&] { return countPuffs() > 25; }, "smoke");
    Photograph("car-skid", {9, 5, -7}, {0, 0, -2});

    // No frame runs between these three, so the car stands still in them.
    SceneObject& effects = Vehicles::TireEffects::Get().Object();
    // Effects are taken away step by step: first the smoke, then the whole effects object. The
    // first difference is therefore the smoke alone, and the second is what the effects still draw
    // without it, the marks.
    const Picture whole(Renderer::Get().CapturePicture());
    effects.GetComponentInTree<ParticleSystem>()->SetEnabled(false);
    const Picture withoutSmoke(Renderer::Get().CapturePicture());
    effects.SetActive(false);
    EXPECT_GT(whole.DifferenceFrom(withoutSmoke), 0.003f);
    EXPECT_GT(withoutSmoke.DifferenceFrom(Picture(Renderer::Get().CapturePicture())), 0.003f);
}

} // namespace
} // namespace Quarro::Testing
