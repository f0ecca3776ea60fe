#include "transport/udp/UdpSocket.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <netinet/in.h>

#include <array>

namespace Quarro::Transport {
namespace {

using asio::ip::udp;

/// Room for a burst from many peers while the thread is not running. The system may grant less.
constexpr int SocketBufferSize = 1 << 20;
/// More than any MTU of the protocol; what is longer is cut, and then fails to parse.
constexpr std::size_t ReceiveBufferSize = 2048;

udp::endpoint ToEndpoint(Address address)
{
    return {asio::ip::address_v4(address.Ip), address.Port};
}

void AllowFragmenting(udp::socket& socket, bool isAllowed)
{
    const int mode = isAllowed ? IP_PMTUDISC_DONT : IP_PMTUDISC_DO;
    setsockopt(socket.native_handle(), IPPROTO_IP, IP_MTU_DISCOVER, &mode, sizeof(mode));
}

} // namespace

struct UdpSocket::State {
    asio::io_context Context;
    udp::socket Socket{Context};
    std::uint16_t Port = 0;
    bool IsWatching = false;
    std::array<std::uint8_t, ReceiveBufferSize> Buffer{};
};

UdpSocket::UdpSocket(Address local) : m_State(std::make_unique<State>())
{
    udp::socket& socket = m_State->Socket;
    socket.open(udp::v4());
    fcntl(socket.native_handle(), F_SETFD, FD_CLOEXEC);
    socket.non_blocking(true);
    socket.set_option(udp::socket::receive_buffer_size(SocketBufferSize));
    socket.set_option(udp::socket::send_buffer_size(SocketBufferSize));
    AllowFragmenting(socket, true);
    socket.bind(ToEndpoint(local));
    m_State->Port = socket.local_endpoint().port();
}

UdpSocket::~UdpSocket() = default;

std::uint16_t UdpSocket::Port() const
{
    return m_State->Port;
}

void UdpSocket::Send(Address to, ByteView datagram)
{
    asio::error_code ignored;
    m_State->Socket.send_to(asio::buffer(datagram.data(), datagram.size()), ToEndpoint(to), 0, ignored);
}

void UdpSocket::SendUnfragmented(Address to, ByteView datagram)
{
    AllowFragmenting(m_State->Socket, false);
    Send(to, datagram);
    AllowFragmenting(m_State->Socket, true);
}

std::optional<UdpSocket::Arrival> UdpSocket::Receive()
{
    udp::endpoint from;
    asio::error_code error;
    const std::size_t size = m_State->Socket.receive_from(asio::buffer(m_State->Buffer), from, 0, error);
    if (error)
        return std::nullopt;
    return Arrival{{from.address().to_v4().to_uint(), from.port()}, ByteView(m_State->Buffer).first(size)};
}

void UdpSocket::Wait(Millis timeout)
{
    State& state = *m_State;
    if (!state.IsWatching) {
        state.IsWatching = true;
        state.Socket.async_wait(udp::socket::wait_read,
                                [&state](const asio::error_code&) { state.IsWatching = false; });
    }
    state.Context.restart();
    state.Context.run_one_for(timeout);
    // Several wake-ups may have piled up; one return answers them all.
    state.Context.poll();
}

void UdpSocket::Wake()
{
    asio::post(m_State->Context, [] {});
}

} // namespace Quarro::Transport
