/*
 * Reads the servers from the game's main info and the player's saved id from Preferences. Listed
 * and ShownChoice serve the menu and take the development mode into account, while Chosen gives
 * the connection its address.
 */
#include "client/interface/menu/ServerList.h"

#include "client/core/Game.h"
#include "client/core/settings/Settings.h"
#include "engine/base/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace Quarro::ServerList {
namespace {

constexpr std::array<std::string_view, 2> DevelopersServers{"T", "L"};

} // namespace

Json Listed()
{
    // A copy, so the erasing below leaves the shared configuration whole. Erasing an id that is
    // not there does nothing.
    Json servers = Game::MainInfo().at("servers");
    if (Game::MainInfo().at("released").get<bool>() && !Settings::Current().UseDevelopmentMode) {
        for (const std::string_view id : DevelopersServers)
            servers.erase(id);
    }
    return servers;
}

std::string ShownChoice()
{
    const std::string id = Preferences::Get().GetString(ServerKey, NoServer);
    const bool isHidden = !Settings::Current().UseDevelopmentMode && std::ranges::count(DevelopersServers, id) > 0;
    // Only the shown value changes; the saved id stays and appears again in development mode.
    return isHidden ? NoServer : id;
}

ServerEntry Chosen()
{
    const Json& server = Game::MainInfo().at("servers").at(Preferences::Get().GetString(ServerKey, NoServer));
    const auto port = server.at("port").get<double>();
    // Checked before the cast, because converting a double that does not fit is undefined: 65535
    // passes and 65536 throws.
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max())
        throw std::out_of_range("The server's port is out of range");
    return {server.at("ip").get<std::string>(), static_cast<std::uint16_t>(port), server.value("password", "")};
}

} // namespace Quarro::ServerList
