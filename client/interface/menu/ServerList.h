#pragma once

#include "engine/base/Json.h"

#include <cstdint>
#include <string>

namespace Quarro {

struct ServerEntry {
    std::string Host;
    std::uint16_t Port = 0;
    std::string Password;
};

/// The game servers of the web configuration, and the player's choice among them.
namespace ServerList {

inline constexpr const char* ServerKey = "Server";
inline constexpr const char* NickNameKey = "NickName";
/// The saved id while nothing has been chosen.
inline constexpr const char* NoServer = "-1";

/// The servers that the menu offers, by id.
Json Listed();
/// The saved choice as the menu shows it.
std::string ShownChoice();
/// The saved choice. Throws when the configuration has no such server, or it lacks its address.
ServerEntry Chosen();

} // namespace ServerList
} // namespace Quarro
