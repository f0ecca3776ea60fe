#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace Quarro {

/// The mean of the last samples of how many bytes arrived, each taken after a little more than a second.
class DownloadSpeed {
public:
    void Count(std::int64_t bytes) { m_BytesSinceSample += bytes; }
    void Advance(float seconds);

    /// Nothing before the first sample.
    std::optional<std::int64_t> KibibytesPerSecond() const;

private:
    static constexpr float SampleSeconds = 1.0f;
    static constexpr std::size_t MaxSamples = 15;

    std::deque<std::int64_t> m_Samples;
    std::int64_t m_BytesSinceSample = 0;
    float m_SecondsSinceSample = 0.0f;
};

} // namespace Quarro
