#pragma once

#include "client/core/Config.h"
#include "engine/base/Log.h"
#include "engine/sound/SoundSystem.h"

#include <string_view>

namespace Quarro {

/// A run without a display, or told to be silent, is not expected to have sound devices, so there it is no error.
inline void ReportMissingDevice(std::string_view message)
{
    const bool isExpected =
        Config::Find() && (Config::Launch().Headless || Config::Launch().Sound == SoundOutput::None);
    Log::Write(isExpected ? LogType::Log : LogType::Error, message);
}

} // namespace Quarro
