#pragma once

#include <string>
#include <string_view>

namespace Quarro {

/// The script that makes `window.quarro` before the page's own scripts run. Every message it posts begins with
/// `password`: inner frames can post too, but only the top frame is given this script.
std::string BridgeScript(std::string_view password);

} // namespace Quarro
