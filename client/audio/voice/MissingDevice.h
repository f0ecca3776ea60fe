#pragma once

#include "client/core/Config.h"
#include "engine/base/Log.h"

#include <string_view>

namespace Quarro {

/// A run without a display is not expected to have sound either, so there it is no error.
inline void ReportMissingDevice(std::string_view message)
{
    Log::Write(Config::Find() && Config::Launch().Headless ? LogType::Log : LogType::Error, message);
}

} // namespace Quarro
