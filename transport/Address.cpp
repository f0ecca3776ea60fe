#include "transport/Address.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>
#include <memory>

namespace Quarro::Transport {

std::optional<Address> Address::Parse(const std::string& ip, std::uint16_t port)
{
    in_addr parsed{};
    if (inet_pton(AF_INET, ip.c_str(), &parsed) != 1)
        return std::nullopt;
    return Address{ntohl(parsed.s_addr), port};
}

std::optional<Address> Address::Resolve(const std::string& host, std::uint16_t port)
{
    addrinfo hints{};
    // IPv4 answers only, which is what makes the cast to `sockaddr_in` below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;

    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;

    // Takes ownership only after success and frees the whole list on return, though just the first
    // answer is used.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> answers(found, freeaddrinfo);
    const auto* first = reinterpret_cast<const sockaddr_in*>(answers->ai_addr);
    return Address{ntohl(first->sin_addr.s_addr), port};
}

std::string Address::ToString() const
{
    const in_addr ip{htonl(Ip)};
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &ip, text.data(), text.size());
    return std::string(text.data()) + ':' + std::to_string(Port);
}

} // namespace Quarro::Transport
