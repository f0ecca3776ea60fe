/*
 * Takes pictures of the town at set times of day and judges them by broad measures such as mean
 * colour, brightness and number of colours, so that small changes in rendering do not matter.
 * SetTime and FlyTo both block, so each picture follows a settled clock and camera.
 */
#include "client/core/settings/Settings.h"
#include "client/interface/camera/MainCamera.h"
#include "engine/render/Renderer.h"
#include "tests/scenes/world/Sightseeing.h"

namespace Quarro::Testing {
namespace {

using TownScene = Sightseeing;

// Rectangles are fractions of the picture: left, top, width, height. This one is the middle fifth
// of the top 15 percent.
constexpr Rect Sky{0.4f, 0.0f, 0.2f, 0.15f};
constexpr Rect Ground{0.0f, 0.6f, 1.0f, 0.4f};

bool IsLamplight(const Color& color)
{
    // Warm and bright: (0.9, 0.7, 0.5) passes, while pure white fails because its red does not
    // exceed its blue.
    return color.R > 0.7f && color.R > color.B + 0.1f;
}

TEST_F(TownScene, TheServerFliesTheCameraThroughDawnNoonAndNight)
{
    GameClient& game = Arrive();

    SetTime(9, 20);
    FlyTo({30, 16, 40}, {160, 14, 140});
    const Picture dawn = game.TakePicture("town-dawn");
    const Color horizon = dawn.MeanColor({0.3f, 0.35f, 0.6f, 0.08f});
    const Color sea = dawn.MeanColor({0.75f, 0.9f, 0.25f, 0.1f});
    EXPECT_GT(horizon.R, horizon.B + 0.2f);
    EXPECT_GT(sea.B, sea.R);

    SetTime(13);
    FlyTo({266, 12, 150}, {265, 13, 300}, 2000);
    const Picture noon = game.TakePicture("town-noon");
    EXPECT_GT(noon.MeanColor(Sky).B, noon.MeanColor(Sky).R + 0.1f);
    EXPECT_GT(noon.CountColors(), 200);
    EXPECT_EQ(Renderer::Get().Statistics().Lamps, 0u);

    Settings::Edit().ShadowsQuality = 0;
    Settings::Apply();
    // The camera has not moved since the noon picture, so the difference on the ground comes from
    // the shadows.
    EXPECT_GT(game.TakePicture("town-noon-without-shadows").DifferenceFrom(noon, Ground), 0.1f);
    // Puts every setting back to its default, not only the shadows, before the night pictures.
    Settings::Edit() = {};
    Settings::Apply();

    SetTime(23);
    // No flight follows this change of time, so a few frames are played before the picture.
    game.Play(0.2f);
    const Picture night = game.TakePicture("town-night");
    EXPECT_LT(night.Brightness(Sky), 0.2f);
    EXPECT_GT(night.Share(IsLamplight, {0.0f, 0.0f, 1.0f, 0.5f}), 0.005f) << "windows and bulbs";
    EXPECT_GT(Renderer::Get().Statistics().Lamps, 3u);

    // Far enough for every cell to have been replaced.
    SetTime(17);
    FlyTo({-520, 30, 120}, {-420, 10, 300}, 3000);
    EXPECT_GT(game.TakePicture("town-villas").CountColors(), 200);
}

TEST_F(TownScene, TheTourShowsTheTownAndGivesTheCameraBack)
{
    // The tour needs a player with a body, because the camera has to return to Ped mode.
    m_ServerOptions.SpawnsPlayers = true;
    GameClient& game = Join();
    game.Say("/tour");
    game.WaitFor([] { return MainCamera::Get().Mode() == CameraMode::Interpolate; }, "the flight");
    game.Say("/tour");
    game.WaitFor([] { return MainCamera::Get().Mode() == CameraMode::Ped; }, "the camera to come back");
}

} // namespace
} // namespace Quarro::Testing
