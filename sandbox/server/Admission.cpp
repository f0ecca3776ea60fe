/*
 * Reads a player's request to join, judges the nickname, and builds the messages that answer it.
 * The order of the reads and writes is the layout of the message, so it cannot be changed on one
 * side alone.
 */
#include "sandbox/server/Admission.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <array>

namespace Quarro::Sandbox::Server {
namespace {

constexpr std::size_t LongestNickname = 24;
constexpr std::uint8_t BadNickname = 2;

/// Room for settings that the game skips.
constexpr std::size_t UnusedInitBits = 104;
constexpr std::size_t UnusedJoinBits = 40;

/// Light enough to read over the town, by day and by night.
constexpr std::array<std::uint32_t, 8> NameColours{0xFFD166FF, 0x7FD6FFFF, 0x95E6A0FF, 0xFF9FB2FF,
                                                   0xC9B3FFFF, 0xFFB37AFF, 0x7FE8D8FF, 0xE8E39AFF};

} // namespace

JoinRequest JoinRequest::Read(PayloadReader& reader)
{
    // Braced initialisers are evaluated from left to right, so the fields are read in the order
    // written here.
    return {.Version = reader.ShortText(),
            .Platform = reader.U8(),
            .Nickname = reader.ShortText(),
            .DeviceHash = reader.ShortText()};
}

bool IsFitNickname(std::string_view nickname)
{
    // Decoded first, so that the limit counts characters and not bytes: 24 Cyrillic letters fit,
    // though they take 48 bytes.
    const std::u32string characters = Text::DecodeUtf8(nickname);
    const auto isUnfit = [](char32_t character) { return character < U' ' || character == U'{' || character == U'}'; };
    return !Text::Trim(nickname).empty() && characters.size() <= LongestNickname &&
           std::ranges::none_of(characters, isUnfit);
}

Post NicknameRejection()
{
    return {Rpc::ConnectionRejected, Payload().U8(BadNickname)};
}

std::uint32_t NameColourFor(PlayerId id)
{
    // The colours repeat after eight players, so ids 1 and 9 share one.
    return NameColours[id % NameColours.size()];
}

Post Welcome(const Player& player)
{
    return {Rpc::PlayerInit, Payload().Zeros(UnusedInitBits).U16(player.Id)};
}

Post Introduction(const Player& player)
{
    return {Rpc::ServerJoin, Payload().U16(player.Id).Zeros(UnusedJoinBits).ShortText(player.Name)};
}

} // namespace Quarro::Sandbox::Server
