#pragma once

#include "client/core/settings/SettingValues.h"
#include "engine/async/Wait.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <optional>
#include <string>

namespace Quarro {

/// Keeps the player's settings in the preferences, applies them to the engine and takes changes from the page.
/// Main thread only. A new one holds the defaults until `Initialize`.
class Settings : public Service<Settings> {
public:
    /// The defaults, where there are no settings.
    static const SettingValues& Current();
    /// For a change that is neither saved nor applied.
    static SettingValues& Edit() { return Get().m_Values; }

    /// The quality of the downloaded models: 0 "Low", 1 "Medium", -1 anything else.
    static int ModelsQuality() { return Find() ? Get().m_ModelsQuality : 0; }
    /// The page's layout of its on-screen controls, as JSON text that is known to parse.
    static const std::optional<std::string>& Controls() { return Get().m_Controls; }

    static void Initialize();
    static Waiting WaitForLoaded();
    static void LoadModelsQuality();
    static void Load();
    /// Applies the settings to the engine, updates the clouds, then raises `OnApplied`.
    static void Apply();
    /// The lowest quality level has no clouds: raises `OnCloudsChanged` with whether there are any.
    static void UpdateClouds();
    static inline Event<bool> OnCloudsChanged;
    /// For the game's own parts that follow the settings: the voices' volume, how far the world streams and the
    /// page's copy of the settings.
    static inline Event<> OnApplied;

    /// Binds the three page events below.
    static void RegisterBindings();
    /// Throws, having changed nothing, when a member is missing or wrong.
    static void Save(const std::string& json);
    static void SaveControls(const std::string& json);
    static void ActivateDevelopmentMode();

    static void ChangeUpdateChannel(const std::string& channel);
    /// Makes the next start check every resource.
    static void ResetResourcesVersion();

private:
    void TakeControls(const std::string& json);

    SettingValues m_Values;
    int m_ModelsQuality = 0;
    std::optional<std::string> m_Controls;
    bool m_Loaded = false;
};

} // namespace Quarro
