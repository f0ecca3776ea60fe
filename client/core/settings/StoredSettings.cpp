#include "client/core/settings/StoredSettings.h"

#include "engine/base/Preferences.h"

namespace Quarro::StoredSettings {
namespace {

template <class T>
struct Entry {
    const char* Key;
    T SettingValues::* Value;
};

/// Stored as 1 or 0.
constexpr Entry<bool> Switches[] = {
    {"Settings.CustomEnabled", &SettingValues::CustomEnabled},
    {"Settings.VSync", &SettingValues::VSync},
    {"Settings.PostProcessing", &SettingValues::PostProcessing},
    {"Settings.UseJoystick", &SettingValues::UseJoystick},
    {"Settings.UseNativeKeyboard", &SettingValues::UseNativeKeyboard},
    {"Settings.UseRemoteWebView", &SettingValues::UseRemoteWebView},
    {DevelopmentModeKey, &SettingValues::UseDevelopmentMode},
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
    for (const auto& [key, value] : Switches)
        values.*value = store.GetInt(key, values.*value ? 1 : 0) == 1;
    for (const auto& [key, value] : Integers)
        values.*value = store.GetInt(key, values.*value);
    for (const auto& [key, value] : Shares)
        values.*value = store.GetFloat(key, values.*value);
    for (const auto& [key, value] : Texts)
        values.*value = store.GetString(key, values.*value);
    values.DrawDistance = store.GetFloat(DrawDistanceKey, values.DrawDistance / MaxDrawDistance) * MaxDrawDistance;
    return values;
}

void Write(const SettingValues& values, Preferences& store)
{
    for (const auto& [key, value] : Switches)
        store.SetInt(key, values.*value ? 1 : 0);
    for (const auto& [key, value] : Integers)
        store.SetInt(key, values.*value);
    for (const auto& [key, value] : Shares)
        store.SetFloat(key, values.*value);
    for (const auto& [key, value] : Texts)
        store.SetString(key, values.*value);
    store.SetFloat(DrawDistanceKey, values.DrawDistance / MaxDrawDistance);
}

} // namespace Quarro::StoredSettings
