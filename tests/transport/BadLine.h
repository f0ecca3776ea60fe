#pragma once

#include "transport/Bytes.h"
#include "transport/Time.h"

#include <map>
#include <random>
#include <vector>

namespace Quarro::Testing {

/// What one direction of a line does to datagrams. The default is a perfect line.
struct LineFaults {
    /// Chances, 0 to 1.
    double Loss = 0.0;
    double Duplication = 0.0;
    Transport::Millis Delay{};
    /// Each datagram's delay is off by up to this much either way, which also reorders them.
    Transport::Millis Jitter{};
};

/// One direction of a bad connection, on whatever clock its user keeps. The same seed gives the same faults.
class BadLine {
public:
    explicit BadLine(LineFaults faults = {}, std::uint32_t seed = 1) : Faults(faults), m_Chance(seed) {}

    LineFaults Faults;

    void Put(Transport::ByteView datagram, Transport::Millis now)
    {
        if (Happens(Faults.Loss))
            return;
        std::uniform_int_distribution<Transport::Millis::rep> jitter(-Faults.Jitter.count(), Faults.Jitter.count());
        for (int copies = Happens(Faults.Duplication) ? 2 : 1; copies > 0; --copies) {
            const Transport::Millis arrival = now + Faults.Delay + Transport::Millis(jitter(m_Chance));
            m_UnderWay.emplace(arrival, Transport::Bytes(datagram.begin(), datagram.end()));
        }
    }

    std::vector<Transport::Bytes> TakeArrived(Transport::Millis now)
    {
        std::vector<Transport::Bytes> arrived;
        while (!m_UnderWay.empty() && m_UnderWay.begin()->first <= now)
            arrived.push_back(std::move(m_UnderWay.extract(m_UnderWay.begin()).mapped()));
        return arrived;
    }

private:
    bool Happens(double chance) { return std::bernoulli_distribution(chance)(m_Chance); }

    std::mt19937 m_Chance;
    std::multimap<Transport::Millis, Transport::Bytes> m_UnderWay;
};

} // namespace Quarro::Testing
