/*
 * Runs the sky, the light, the clock, the weather and the clouds together and judges them by light
 * values and rendered pixels. The constructor creates the components without any content;
 * LoadSandboxSky then supplies the assets and waits until they show. Tests change the hour, the
 * interior, the settings or the camera and read what follows. The last one leaves the assets out.
 */
#include "sandbox/content/sky/Ambience.h"

#include "client/core/settings/Settings.h"
#include "client/world/ambience/Clouds.h"
#include "client/world/ambience/Lighting.h"
#include "client/world/ambience/Sky.h"
#include "client/world/ambience/Weathers.h"
#include "client/world/configs/SkyConfig.h"
#include "client/world/time/WorldTime.h"
#include "engine/render/ParticleSystem.h"
#include "sandbox/content/kit/ContentSet.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/engine/render/Stage.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

class AmbienceTest : public Stage {
protected:
    AmbienceTest()
    {
        SceneObject::Create("Systems").AddComponent<Sky>();
        SceneObject::Create("Lighting").AddComponent<Lighting>();
        SceneObject::Create("World Time").AddComponent<WorldTime>();
        SceneObject::Create("Weathers").AddComponent<Weathers>();
        SceneObject::Create("Clouds").AddComponent<Clouds>();
    }

    static ParticleSystem* CloudLayer() { return Clouds::Get().Object().GetComponentInTree<ParticleSystem>(); }

    void LoadSandboxSky()
    {
        Sandbox::ContentSet sky;
        Sandbox::AddAmbience(sky);
        Sandbox::AddClouds(sky);
        for (const auto& [address, bytes] : sky.Assets())
            m_Content.Add(address, bytes);
        // Assets arrive over several frames. The light is tested first, and the particle count
        // last, since a cloud layer may exist before it has any particles.
        ASSERT_TRUE(
            RunUntil([] { return Lighting::MainLight() && CloudLayer() && CloudLayer()->ParticleCount() > 0; }));
    }

    TestContent m_Content;
    Settings m_Settings;
};

TEST_F(AmbienceTest, TheLightIsTheSunsByDayTheMoonsByNightAndFlatIndoors)
{
    // Set before the light exists, so the interior has to be remembered and applied once the
    // assets arrive.
    Lighting::SetInterior(5);
    LoadSandboxSky();
    const Light& light = *Lighting::MainLight();
    WorldTime::Set(15, 0);
    EXPECT_EQ(light.Intensity, 0.01f);
    EXPECT_FALSE(light.CastsShadows);
    EXPECT_EQ(Environment::Get().AmbientColor, Color(0.95f, 0.95f, 0.95f, 0.95f));

    // Interior 0 is the outdoors, which brings back the sun's strength, shadows and direction
    // without a frame in between.
    Lighting::SetInterior(0);
    EXPECT_GT(light.Intensity, 0.5f);
    EXPECT_TRUE(light.CastsShadows);
    EXPECT_THAT(light.Object().Forward(), IsNear(WorldTime::Sun().Forward()));

    WorldTime::Set(3, 0);
    EXPECT_LT(light.Intensity, 0.3f);
    EXPECT_THAT(light.Object().Forward(), IsNear(WorldTime::Moon().Forward()));
}

TEST_F(AmbienceTest, TheSunAndTheMoonShowWhereTheirLightComesFromAndPaintMirrorsTheHour)
{
    LoadSandboxSky();
    // Clouds could cover the disc or brighten the sky beside it.
    Clouds::SetActive(false);
    for (const int hour : {10, 23}) {
        WorldTime::Set(hour, 0);
        // Light travels away from its source, so the body is seen in the opposite direction.
        const Vec3 body = -Lighting::MainLight()->Object().Forward();
        Look({}, body);
        EXPECT_GT(Brightness(ColorOf(body)), 0.85f) << hour;
        // Slightly above the disc it must be darker, or a sky that is bright all over would pass.
        EXPECT_LT(Brightness(ColorOf(body + Axis::Up * 0.2f)), 0.8f) << hour;
    }

    // Black paint has no colour of its own to show, so its brightness comes from what it reflects.
    const auto paint = MakeMaterial(Colors::Black);
    paint->SetKeyword("_REFLECTIONS", true);
    // The box is centred at -1 and 1 high, so its top is at -0.5, the height of the point sampled
    // below.
    AddBox({0, -1, 10}, {20, 1, 20}, paint);
    Look({}, Axis::Forward);
    const float atNight = Brightness(ColorOf({0, -0.5f, 8}));
    WorldTime::Set(12, 0);
    // Only the hour has changed since the night sample, so the reflection must have been renewed.
    EXPECT_GT(Brightness(ColorOf({0, -0.5f, 8})), 2.0f * atNight);
}

TEST_F(AmbienceTest, FogAndCloudsFollowTheSettingsAndTheCamera)
{
    LoadSandboxSky();
    Settings::Edit().DrawDistance = 600.0f;
    m_Camera.Object().SetPosition({40, 7, -9});
    RunFrames();
    // Fog starts at a third of the draw distance: 600 / 3 = 200. No call announces the new
    // setting; one frame is enough.
    EXPECT_FLOAT_EQ(Environment::Get().Fog.Start, 200.0f);
    EXPECT_EQ(Environment::Get().Fog.End, 600.0f);
    // The layer follows the camera in x and z, but its height comes from the config and ignores
    // the camera's 7.
    EXPECT_THAT(CloudLayer()->Object().Position(), IsNear(Vec3(40, 900 * Sky::Config()->Clouds.Height, -9)));

    Look({}, {0, 0.3f, 1});
    const Texture cloudy = m_Renderer.CapturePicture();
    Settings::Edit().QualityLevel = 0;
    // Both pictures have the same view, so the changed share of over 2% comes from the clouds.
    Settings::UpdateClouds();
    EXPECT_GT(ShareChanged(cloudy, m_Renderer.CapturePicture()), 0.02f);
}

TEST_F(AmbienceTest, WithoutItsAssetsTheGameGoesOnUnderAPlainSky)
{
    // Nothing was loaded, so changing the hour and the interior must work without a main light,
    // and a blue sky must still be drawn.
    RunSeconds(1.0f);
    WorldTime::Set(3, 0);
    Lighting::SetInterior(1);
    EXPECT_EQ(Lighting::MainLight(), nullptr);
    EXPECT_GT(ColorOf(Axis::Forward).b, 0.8f);
    EXPECT_THAT(m_Log.Messages(LogType::Exception), testing::IsEmpty());
}

} // namespace
} // namespace Quarro::Testing
