#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace Quarro::Transport {

/// An IPv4 address and a port, both in host byte order. The default is the wire's "unused" address.
struct Address {
    static constexpr std::uint32_t AnyIp = 0;
    static constexpr std::uint32_t LoopbackIp = 0x7F000001;

    std::uint32_t Ip = AnyIp;
    std::uint16_t Port = 0;

    /// Reads dotted decimal text; a host name gives nothing.
    static std::optional<Address> Parse(const std::string& ip, std::uint16_t port);
    /// Asks the system's resolver, which may block for seconds.
    static std::optional<Address> Resolve(const std::string& host, std::uint16_t port);

    std::string ToString() const;

    auto operator<=>(const Address&) const = default;
};

} // namespace Quarro::Transport
