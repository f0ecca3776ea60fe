#pragma once

#include <string>
#include <string_view>

namespace Quarro {

/// The script that makes `window.quarro` before the page's own scripts run. Every message it posts begins with
/// `password`: inner frames can post too, but only the top frame is given this script.
std::string BridgeScript(std::string_view password);

/// The name of the message handler that hears which of the game's keys, buttons and touches a frame has taken.
inline constexpr const char* InputReceiptHandler = "quarroInput";

/// The script, for every frame, that posts "keys", "mouse" or "touch" there whenever the frame takes one of those, and
/// "mouse" for a press that lands on a disabled control there, which the page never hears of. It carries no password,
/// so a frame can only make the game hand on its next events sooner, which gains it nothing.
std::string InputReceiptScript();

} // namespace Quarro
