#pragma once

#include "sandbox/server/ServerOptions.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

/// How the bots that were asked for are shared out, and what they are called. They are numbered from 0.
namespace Quarro::Sandbox::Server::BotRoster {

/// One in three drives, until the streets near the square have two cars to a round.
inline int MotoristCount(const ServerOptions& options)
{
    constexpr int MostMotorists = 12;
    return std::min(options.Bots / 3, MostMotorists);
}

inline int StrollerCount(const ServerOptions& options)
{
    return options.Bots - MotoristCount(options);
}

/// Unique for the first few hundred, and numbered after that.
inline std::string Name(int number)
{
    constexpr std::array<std::string_view, 16> Given{"Mira",  "Anton", "Jonas", "Vera", "Pavel", "Nora",
                                                     "Emil",  "Dana",  "Oskar", "Lena", "Marek", "Ida",
                                                     "Felix", "Zoya",  "Bruno", "Tess"};
    constexpr std::array<std::string_view, 17> Family{"Holt",  "Marsh", "Novak",  "Brandt", "Sable", "Orlov",
                                                      "Finch", "Varga", "Lund",   "Costa",  "Reed",  "Kovac",
                                                      "Dahl",  "Moss",  "Weller", "Arden",  "Pike"};
    const auto index = static_cast<std::size_t>(number);
    const std::size_t round = index / (Given.size() * Family.size());
    const std::string suffix = round == 0 ? "" : std::to_string(round + 1);
    return std::string(Given[index % Given.size()]) + '_' + std::string(Family[index % Family.size()]) + suffix;
}

} // namespace Quarro::Sandbox::Server::BotRoster
