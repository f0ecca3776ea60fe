/*
 * Loads the player's settings, applies them to the engine and takes the page's changes.
 * `Initialize` reads the preferences and the controls' file, applies the result and only then sets
 * the flag that `WaitForLoaded` waits for. `Save` goes from the page's text to new values, stores
 * them and ends in the same `Apply`, so listeners hear of both.
 */
#include "client/core/settings/Settings.h"

#include "client/core/Config.h"
#include "client/core/Game.h"
#include "client/core/helpers/JSON.h"
#include "client/core/helpers/Utils.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/settings/AppliedGraphics.h"
#include "client/core/settings/PageSettings.h"
#include "client/core/settings/StoredSettings.h"
#include "client/core/update/InstalledResources.h"
#include "engine/async/Time.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/sound/SoundSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quarro {
namespace {

std::filesystem::path ControlsFile()
{
    return Config::DataPath() / "Controls.json";
}

} // namespace

const SettingValues& Settings::Current()
{
    // Static because a reference to it is returned, which has to outlive the call.
    static const SettingValues defaults;
    return Find() ? Get().m_Values : defaults;
}

void Settings::Initialize()
{
    LoadModelsQuality();
    Load();
    Apply();
    Window::Get().KeepScreenAwake();
    Time::SetFixedDelta(Game::DefaultFixedTimestep);
    Get().m_Loaded = true;
}

Waiting Settings::WaitForLoaded()
{
    // Looks for the service at each test, so a wait may begin before there is one.
    return Wait::Until([] { return Find() && Get().m_Loaded; });
}

void Settings::LoadModelsQuality()
{
    // A file that cannot be read counts as "Low".
    const std::string name = Files::TryRead(Config::ResourcesPath() / "ModelsQuality.txt").value_or("Low");
    Get().m_ModelsQuality = Utils::ModelsQualityNameToIndex(name);
}

void Settings::Load()
{
    Edit() = StoredSettings::Read(Preferences::Get());
    // Without a readable file the controls stay as they were, which is none on a new `Settings`.
    if (const std::optional<std::string> controls = Files::TryRead(ControlsFile()))
        Get().TakeControls(*controls);
}

void Settings::Apply()
{
    // Limited only here, since the volume is kept as the page sent it: 150 percent is stored as
    // 1.5 and played at 1.
    if (SoundSystem* const sound = SoundSystem::Find())
        sound->SetVolume(std::clamp(Current().SoundsVolume, 0.0f, 1.0f));
    Window::Get().SetVSync(Current().VSync);
    ApplyGraphics(Current());
    UpdateClouds();
    OnApplied.Raise();
}

void Settings::UpdateClouds()
{
    OnCloudsChanged.Raise(Current().QualityLevel != SettingValues::MinimalQuality);
}

void Settings::RegisterBindings()
{
    WebViewSystem::RegisterForEvent("SaveSettings", Save);
    WebViewSystem::RegisterForEvent("SaveControlsSettings", SaveControls);
    WebViewSystem::RegisterForEvent("ActivateDevelopmentMode", ActivateDevelopmentMode);
}

void Settings::Save(const std::string& json)
{
    const SettingValues changed = PageSettings::Read(JSON::Parse(json).Read(), Current());
    // Compared before the new values are taken over, as afterwards the two channels would be the
    // same.
    if (changed.UpdateChannel != Current().UpdateChannel)
        ResetResourcesVersion();

    Edit() = changed;
    StoredSettings::Write(changed, Preferences::Get());
    Preferences::Get().Flush();
    Apply();
    JSON::Reset();
}

void Settings::SaveControls(const std::string& json)
{
    Files::WriteAtomically(ControlsFile(), json);
    Get().TakeControls(json);
}

void Settings::ActivateDevelopmentMode()
{
    // The page promises it for good: stored at once, it outlasts a game that does not end cleanly.
    Preferences::Get().SetInt(StoredSettings::DevelopmentModeKey, 1);
    Preferences::Get().Flush();
    Edit().UseDevelopmentMode = true;
}

void Settings::ChangeUpdateChannel(const std::string& channel)
{
    // Stores this one key only, so other edits that have not been saved stay out of the
    // preferences.
    Edit().UpdateChannel = channel;
    Preferences::Get().SetString(StoredSettings::UpdateChannelKey, channel);
    Preferences::Get().Flush();
}

void Settings::ResetResourcesVersion()
{
    InstalledResources::ForgetVersion();
}

void Settings::TakeControls(const std::string& json)
{
    // Keeps the text written anew from the parsed layout, not the text that came in. One that does
    // not parse leaves the earlier layout in place.
    if (const std::optional<Json> layout = TryParseJson(json))
        m_Controls = DumpJson(*layout);
    else
        Log::Warning("Ignoring the layout of the controls: it is not JSON");
}

} // namespace Quarro
