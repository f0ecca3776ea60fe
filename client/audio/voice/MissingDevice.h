#pragma once

#include "client/core/Config.h"
#include "engine/base/Log.h"
#include "engine/sound/SoundSystem.h"

#include <string_view>

namespace Quarro {

/// A run without a display, or told to be silent, is not expected to have sound devices, so there it is no error.
/// Nor is it on a machine where the sound system found no device at all: that has been said once already, plainly.
inline void ReportMissingDevice(std::string_view message)
{
    const SoundSystem* const sound = SoundSystem::Find();
    const bool isExpected =
        (Config::Find() && (Config::Launch().Headless || Config::Launch().Sound == SoundOutput::None)) ||
        (sound && !sound->HasOutput());
    Log::Write(isExpected ? LogType::Log : LogType::Error, message);
}

} // namespace Quarro
