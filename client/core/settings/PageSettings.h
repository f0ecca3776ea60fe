#pragma once

#include "client/core/settings/SettingValues.h"
#include "engine/base/Json.h"

#include <string>

/// The settings in the page's vocabulary, where distance, resolution and volume are percentages.
namespace Quarro::PageSettings {

/// `current`, changed as the page asks. Throws when a member is missing or wrong.
SettingValues Read(const Json& page, SettingValues current);

/// An object literal for the page's store.
std::string Write(const SettingValues& values);

} // namespace Quarro::PageSettings
