// Small reliable ordered messages over loopback, through our transport and through ENet. Each gets a sending and a
// receiving thread, and keeps no more than `backlog` messages ahead of the receiver.
#include "benchmarks/support/Figure.h"
#include "transport/Client.h"
#include "transport/Server.h"

#include <enet/enet.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace Quarro::Testing {
namespace {

using namespace std::chrono_literals;

constexpr int MessageCount = 1'000'000;
constexpr int Runs = 3;
const Transport::Bytes SmallMessage(32, 207);

/// The receiver's count, which it shares only now and then: a counter that both threads touch for every message would
/// be what is measured.
class Progress {
public:
    void CountOne()
    {
        if (++m_Count % 64 == 0)
            m_Shared = m_Count;
    }

    int Received() const { return m_Shared; }
    bool IsDone() const { return Received() == MessageCount; }
    /// How many messages the sender may have sent by now.
    int Allowance(int backlog) const { return std::min(MessageCount, Received() + backlog); }

private:
    alignas(64) int m_Count = 0;
    alignas(64) std::atomic<int> m_Shared = 0;
};

double TransportSeconds(int backlog)
{
    Transport::Server server({Transport::Address::LoopbackIp, 0}, {});
    Transport::Client client;
    client.Connect("127.0.0.1", server.Port(), "");
    EXPECT_TRUE(client.Receive(5s) && server.Receive(5s));

    const Transport::BitStream message(SmallMessage);
    Progress progress;
    return MeasureSeconds([&] {
        const std::jthread receiver([&] {
            while (!progress.IsDone()) {
                if (server.Receive(1ms))
                    progress.CountOne();
            }
        });
        for (int sent = 0; sent < MessageCount; std::this_thread::yield()) {
            for (const int allowance = progress.Allowance(backlog); sent < allowance && client.Send(message, {});)
                ++sent;
        }
    });
}

double ENetSeconds(int backlog)
{
    using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    const Host server(enet_host_create(&address, 1, 1, 0, 0), enet_host_destroy);
    const Host client(enet_host_create(nullptr, 1, 1, 0, 0), enet_host_destroy);
    ENetPeer* peer = enet_host_connect(client.get(), &server->address, 1, 0);

    ENetEvent event{};
    while (server->connectedPeers == 0) {
        enet_host_service(client.get(), &event, 1);
        enet_host_service(server.get(), &event, 1);
    }

    Progress progress;
    return MeasureSeconds([&] {
        const std::jthread receiver([&] {
            for (ENetEvent arrival{}; !progress.IsDone();) {
                if (enet_host_service(server.get(), &arrival, 1) > 0 && arrival.type == ENET_EVENT_TYPE_RECEIVE) {
                    enet_packet_destroy(arrival.packet);
                    progress.CountOne();
                }
            }
        });
        for (int sent = 0; !progress.IsDone(); enet_host_service(client.get(), &event, 0)) {
            for (const int allowance = progress.Allowance(backlog); sent < allowance; ++sent)
                enet_peer_send(peer, 0,
                               enet_packet_create(SmallMessage.data(), SmallMessage.size(), ENET_PACKET_FLAG_RELIABLE));
        }
    });
}

/// Each is measured at the backlog that suits it best.
double BestRate(double (*seconds)(int backlog))
{
    double best = 0.0;
    for (const int backlog : {256, 2048, 16384}) {
        for (int run = 0; run < Runs; ++run)
            best = std::max(best, MessageCount / seconds(backlog));
    }
    return best;
}

TEST(TransportBenchmark, SmallReliableMessages)
{
    ASSERT_EQ(enet_initialize(), 0);
    const double reference = BestRate(ENetSeconds);
    enet_deinitialize();
    ReportFigure("small reliable messages on loopback (goal: ENet)", BestRate(TransportSeconds) / 1000,
                 AtLeast(reference / 1000), "k/s");
}

} // namespace
} // namespace Quarro::Testing
