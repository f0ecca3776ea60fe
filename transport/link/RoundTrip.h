#pragma once

#include "transport/Time.h"

#include <algorithm>
#include <cmath>

namespace Quarro::Transport {

/// A running estimate of how long an acknowledgement takes, and from it how long to wait before resending.
class RoundTrip {
public:
    void Add(Millis sample)
    {
        const auto milliseconds = static_cast<double>(sample.count());
        if (!m_IsMeasured) {
            m_Mean = milliseconds;
            m_Deviation = milliseconds / 2;
            m_IsMeasured = true;
        }
        const double error = milliseconds - m_Mean;
        m_Mean += Gain * error;
        m_Deviation += Gain * (std::abs(error) - m_Deviation);
    }

    Millis Mean() const { return Millis(std::lround(m_Mean)); }

    Millis ResendDelay() const
    {
        if (!m_IsMeasured)
            return LongestResendDelay;
        return std::min(LongestResendDelay, Millis(std::lround(2 * m_Mean + 4 * m_Deviation)) + Slack);
    }

private:
    static constexpr double Gain = 0.125;
    /// Covers a peer that gathers its acknowledgements over a tick.
    static constexpr Millis Slack{30};
    static constexpr Millis LongestResendDelay{2000};

    double m_Mean = 0.0;
    double m_Deviation = 0.0;
    bool m_IsMeasured = false;
};

} // namespace Quarro::Transport
