/*
 * Follows settings between the page, the store on disk and the systems that use them. `Save` plays
 * the page sending a whole set of values, and `Mirrored` has the menu send the current ones back,
 * so comparing the mirrored text shows what was accepted. What is saved starts from one valid
 * custom set, patched with whatever the test is about. Loading is tested separately, by writing to
 * the store or a file directly or by wiping the values in memory first.
 */
#include "client/core/settings/Settings.h"

#include "client/interface/menu/Menu.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/base/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/client/core/RootFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public RootFixture {
protected:
    SettingsTest()
    {
        // Gives the channel test a recorded version to lose.
        Files::Write(m_VersionFile, "7");
        Settings::Initialize();
    }

    /// Saves custom values, with these changes; a null removes a member.
    void Save(const Json& changes)
    {
        Json page = ParseJson(R"({"updateChannel": "main", "customEnabled": true, "graphicsQuality": 2, "maxFPS": 90,
            "drawDistance": 50, "resolution": 25, "texturesQuality": 0, "shadowsQuality": 2, "antiAliasing": 3,
            "postProcessing": false, "soundsVolume": 60, "vSync": false, "useJoystick": true,
            "useNativeKeyboard": true, "customInterfaces": true, "customInterfacesAddress": "http://it's"})");
        // A merge patch deletes the members whose patch value is null, which is how a test sends
        // an incomplete set.
        page.merge_patch(changes);
        m_Page->Emit("SaveSettings", DumpJson(page));
    }

    std::string Mirrored()
    {
        m_Page->Scripts.clear();
        Menu::UpdateSettings();
        // The settings come first. When a controls layout is stored, it follows as a second
        // script.
        return m_Page->Scripts.front();
    }

    const std::filesystem::path m_VersionFile = Config::ResourcesPath() / "resources_version.txt";
    Renderer m_Renderer;
    const GraphicsSettings& m_Graphics = GraphicsSettings::Get();
    const Camera& m_Camera = SceneObject::Create("Camera").AddComponent<Camera>();
    /// Mirrors what is saved.
    Menu m_Menu;
};

TEST_F(SettingsTest, StartFromTheDefaults)
{
    EXPECT_EQ(Mirrored(), "App.$store.commit('settings/setSettings', {capacity: 21,customEnabled: false,"
                          "graphicsQuality: 1,texturesQuality: 1,shadowsQuality: 1,antiAliasing: 0,maxFPS: 30,"
                          "drawDistance: 40,postProcessing: true,resolution: 100,soundsVolume: 100,vSync: true,"
                          "useJoystick: false,useNativeKeyboard: false,customInterfaces: false,"
                          "customInterfacesAddress: '',updateChannel: 'main'})");
    EXPECT_EQ(WorldStream::Distance(), 350.0f);
    // The resolution is 100 here, yet the scale is 0.85, so the percentage is not the only factor.
    EXPECT_FLOAT_EQ(m_Graphics.RenderScale, 0.85f);
}

TEST_F(SettingsTest, CustomValuesAreAppliedMirroredAndKept)
{
    const std::string expected =
        "App.$store.commit('settings/setSettings', {capacity: 159,customEnabled: true,graphicsQuality: 2,"
        "texturesQuality: 0,shadowsQuality: 2,antiAliasing: 3,maxFPS: 90,drawDistance: 50,postProcessing: false,"
        "resolution: 25,soundsVolume: 60,vSync: false,useJoystick: true,useNativeKeyboard: true,"
        "customInterfaces: true,customInterfacesAddress: 'http://it\\'s',updateChannel: 'main'})";
    Save(Json::object());
    EXPECT_EQ(m_Page->Scripts.back(), expected);
    // Resolution 25 gives 0.25, and the other factor is 0.9 here instead of the defaults' 0.85.
    EXPECT_FLOAT_EQ(m_Graphics.RenderScale, 0.25f * 0.9f);
    // The page's 3 is a step, not a sample count: it becomes 8.
    EXPECT_EQ(m_Graphics.AntiAliasing, 8);
    EXPECT_EQ(m_Graphics.ShadowCascades, 2);
    EXPECT_EQ(m_Graphics.SkippedMipLevels, 1);
    EXPECT_EQ(m_Camera.LayerCullDistances[static_cast<std::size_t>(Layer::Vehicle)], 250.0f);
    EXPECT_EQ(m_Camera.LayerCullDistances[static_cast<std::size_t>(Layer::Sky)], 0.0f);

    EXPECT_THAT(Files::Read(m_Folder / "Preferences.json"), HasSubstr("Settings.DrawDistance"));
    // The page's percentage of 50 is stored as a fraction.
    EXPECT_EQ(m_Store.GetFloat("Settings.DrawDistance"), 0.5f);
    // Wipes the values in memory, so that the equal text below can only come from the store.
    Settings::Edit() = {};
    Settings::Load();
    EXPECT_EQ(Mirrored(), expected);
}

TEST_F(SettingsTest, AStoredCountIsOnUnlessZeroButASwitchOnlyForOne)
{
    // With 2 stored, `CustomEnabled`, `PostProcessing` and `UseDevelopmentMode` read as off, since
    // they want exactly 1, and the other four as on. The page knows `UseRemoteWebView` as
    // `customInterfaces`.
    for (const char* key :
         {"Settings.CustomEnabled", "Settings.VSync", "Settings.PostProcessing", "Settings.UseJoystick",
          "Settings.UseNativeKeyboard", "Settings.UseRemoteWebView", "Settings.UseDevelopmentMode"})
        m_Store.SetInt(key, 2);
    Settings::Load();
    const std::string mirrored = Mirrored();
    EXPECT_THAT(mirrored, HasSubstr("customEnabled: false,"));
    EXPECT_THAT(mirrored, HasSubstr("postProcessing: false,"));
    EXPECT_THAT(mirrored, HasSubstr("vSync: true,useJoystick: true,useNativeKeyboard: true,customInterfaces: true,"));
    EXPECT_FALSE(Settings::Current().UseDevelopmentMode);
}

TEST_F(SettingsTest, PresetsOverruleThePagesValues)
{
    std::vector<int> capacities;
    for (int level = 0; level <= 4; ++level) {
        Save({{"customEnabled", false}, {"graphicsQuality", level}, {"antiAliasing", -1}});
        capacities.push_back(Settings::Current().Capacity());
    }
    // Level 1 gives 18 here but 21 among the defaults, so the capacity depends on more than the
    // level.
    EXPECT_THAT(capacities, ElementsAre(8, 18, 25, 62, 74));

    // An unknown level is kept and mirrored as 9, while the renderer is held at 4. The frame rate
    // of 20 is raised to 25, and the anti-aliasing of 3 from the common set gives way to 0.
    Save({{"customEnabled", false}, {"graphicsQuality", 9}, {"maxFPS", 20}});
    EXPECT_THAT(Mirrored(), HasSubstr("{capacity: 0,customEnabled: false,graphicsQuality: 9,texturesQuality: 0,"
                                      "shadowsQuality: 2,antiAliasing: 0,maxFPS: 25,"));
    EXPECT_EQ(m_Graphics.QualityLevel, 4);
}

TEST_F(SettingsTest, OnlyAWholeChangeOfChannelForgetsTheResourcesVersion)
{
    const std::string before = Mirrored();
    // One value out of range, one missing, one of the wrong type and one too large for an integer.
    // Each comes with a new channel, which must be refused along with it: nothing of a faulty set
    // is applied.
    for (Json fault :
         {Json{{"antiAliasing", 4}}, Json{{"vSync", nullptr}}, Json{{"maxFPS", "60"}}, Json{{"resolution", 1e99}}}) {
        fault["updateChannel"] = "beta";
        Save(fault);
        EXPECT_EQ(Mirrored(), before);
    }
    EXPECT_EQ(m_Log.Failures().size(), 4U);

    Save(Json::object());
    // Neither the four refused changes nor a save that keeps the channel may delete the file.
    EXPECT_TRUE(std::filesystem::exists(m_VersionFile));
    Save({{"updateChannel", "beta"}});
    EXPECT_FALSE(std::filesystem::exists(m_VersionFile));
}

TEST_F(SettingsTest, OnlyALayoutThatParsesGoesBackToThePage)
{
    const std::filesystem::path file = Config::DataPath() / "Controls.json";
    Files::Write(file, "});alert(1);({");
    Settings::Load();
    Mirrored();
    // One script means that the settings were sent and the layout was not. The file itself stays
    // as it is.
    EXPECT_EQ(m_Page->Scripts.size(), 1U);
    EXPECT_TRUE(std::filesystem::exists(file));

    m_Page->Emit("SaveControlsSettings", R"({ "jump": [1, 2] })");
    EXPECT_EQ(Files::Read(file), R"({ "jump": [1, 2] })");
    Mirrored();
    // The file keeps the page's text to the letter, but the page gets the parsed layout written
    // anew, hence without the spaces.
    EXPECT_EQ(m_Page->Scripts.back(), R"(App.$store.commit('settings/setSettings', {controls: {"jump":[1,2]}}))");
}

} // namespace
} // namespace Quarro::Testing
