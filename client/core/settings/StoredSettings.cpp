/*
 * Ties each setting to its key in the preferences through tables of keys and member pointers, one
 * table for each kind of value. `Read` and `Write` walk the same tables, so a row added to one is
 * both loaded and saved. `Read` begins with fresh `SettingValues` and offers their initial values
 * as the defaults. The draw distance stands outside the tables because it is converted on the way.
 */
#include "client/core/settings/StoredSettings.h"

#include "engine/base/Preferences.h"

namespace Quarro::StoredSettings {
namespace {

template <class T>
struct Entry {
    const char* Key;
    // Names a field without an object; `values.*value` then reaches it in the settings at hand.
    T SettingValues::* Value;
};

/// Stored as 1 or 0.
struct Switch {
    const char* Key;
    bool SettingValues::* Value;
    /// Whether it reads as on only for 1. The others are counts, on for anything but 0.
    bool IsOnlyOne;
};

constexpr Switch Switches[] = {
    {"Settings.CustomEnabled", &SettingValues::CustomEnabled, true},
    {"Settings.VSync", &SettingValues::VSync, false},
    {"Settings.PostProcessing", &SettingValues::PostProcessing, true},
    {"Settings.UseJoystick", &SettingValues::UseJoystick, false},
    {"Settings.UseNativeKeyboard", &SettingValues::UseNativeKeyboard, false},
    {"Settings.UseRemoteWebView", &SettingValues::UseRemoteWebView, false},
    {DevelopmentModeKey, &SettingValues::UseDevelopmentMode, true},
};

constexpr Entry<int> Integers[] = {
    {"Settings.QualityLevel", &SettingValues::QualityLevel},
    {"Settings.TexturesQuality", &SettingValues::TexturesQuality},
    {"Settings.ShadowsQuality", &SettingValues::ShadowsQuality},
    {"Settings.AntiAliasing", &SettingValues::AntiAliasing},
    {"Settings.FrameRate", &SettingValues::FrameRate},
};

constexpr Entry<float> Shares[] = {
    {"Settings.Resolution", &SettingValues::Resolution},
    {"Settings.SoundsVolume", &SettingValues::SoundsVolume},
    {"Settings.VoiceChatVolume", &SettingValues::VoiceChatVolume},
};

constexpr Entry<std::string> Texts[] = {
    {"Settings.RemoteWebViewAddress", &SettingValues::RemoteWebViewAddress},
    {UpdateChannelKey, &SettingValues::UpdateChannel},
};

/// Stored as a share of the greatest distance.
constexpr const char* DrawDistanceKey = "Settings.DrawDistance";
constexpr float MaxDrawDistance = SettingValues::MaxDrawDistance;

} // namespace

SettingValues Read(const Preferences& store)
{
    SettingValues values;
    for (const auto& [key, value, isOnlyOne] : Switches) {
        // The default is given as 1 or 0, which both tests below turn back into the initial value.
        const int stored = store.GetInt(key, values.*value ? 1 : 0);
        // A stored 2 turns `VSync` on but `CustomEnabled` off.
        values.*value = isOnlyOne ? stored == 1 : stored != 0;
    }
    for (const auto& [key, value] : Integers)
        values.*value = store.GetInt(key, values.*value);
    for (const auto& [key, value] : Shares)
        values.*value = store.GetFloat(key, values.*value);
    for (const auto& [key, value] : Texts)
        values.*value = store.GetString(key, values.*value);
    // The default is divided first so that it survives the multiplication: 200 metres go in as 0.4
    // and come out as 0.4 * 500 = 200.
    values.DrawDistance = store.GetFloat(DrawDistanceKey, values.DrawDistance / MaxDrawDistance) * MaxDrawDistance;
    return values;
}

// Leaves the flush to the caller, as `Settings::Save` does right after it.
void Write(const SettingValues& values, Preferences& store)
{
    // The development mode is among these, so `values` must carry its present state or writing
    // them would switch it off.
    for (const Switch& flag : Switches)
        store.SetInt(flag.Key, values.*flag.Value ? 1 : 0);
    for (const auto& [key, value] : Integers)
        store.SetInt(key, values.*value);
    for (const auto& [key, value] : Shares)
        store.SetFloat(key, values.*value);
    for (const auto& [key, value] : Texts)
        store.SetString(key, values.*value);
    store.SetFloat(DrawDistanceKey, values.DrawDistance / MaxDrawDistance);
}

} // namespace Quarro::StoredSettings
