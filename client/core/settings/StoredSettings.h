#pragma once

#include "client/core/settings/SettingValues.h"

namespace Quarro {

class Preferences;

/// The settings as the preferences hold them.
namespace StoredSettings {

inline constexpr const char* UpdateChannelKey = "Settings.UpdateChannel";
inline constexpr const char* DevelopmentModeKey = "Settings.UseDevelopmentMode";

/// A missing key gives its default.
SettingValues Read(const Preferences& store);
/// Does not flush.
void Write(const SettingValues& values, Preferences& store);

} // namespace StoredSettings
} // namespace Quarro
