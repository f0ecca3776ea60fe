/*
 * Gathers bytes into samples, keeps the newest few and averages them, counting each as one second.
 */
#include "client/core/update/DownloadSpeed.h"

#include <numeric>
#include <utility>

namespace Quarro {

void DownloadSpeed::Advance(float seconds)
{
    m_SecondsSinceSample += seconds;
    if (m_SecondsSinceSample <= SampleSeconds)
        return;

    if (m_Samples.size() == MaxSamples)
        m_Samples.pop_front();
    m_Samples.push_back(std::exchange(m_BytesSinceSample, 0));
    m_SecondsSinceSample = 0.0f;
}

std::optional<std::int64_t> DownloadSpeed::KibibytesPerSecond() const
{
    if (m_Samples.empty())
        return std::nullopt;
    // Both divisions drop the remainder: samples of 2048 and 4097 bytes average 3072, which gives
    // 3.
    return std::reduce(m_Samples.begin(), m_Samples.end()) / std::ssize(m_Samples) / 1024;
}

} // namespace Quarro
