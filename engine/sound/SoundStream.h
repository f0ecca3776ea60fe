#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Quarro {

namespace OpenAL {
class Queue;
}

/// Mono sound that arrives piece by piece, played flat and in order. It waits when it runs dry and goes on with the
/// next piece. It holds a voice only while it has something to play. Main thread; the `SoundSystem` must outlive it.
class SoundStream {
public:
    explicit SoundStream(int sampleRate);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// False when the piece was dropped: there is no output, or the streams together have used up their voices or
    /// memory.
    bool Append(std::span<const std::int16_t> samples);

    /// It starts out paused.
    void SetPlaying(bool playing);
    void Clear();

    /// 0 to 1. The sound system's own volume does not apply.
    void SetGain(float gain);

    /// Counts a piece until all of it has been played.
    std::size_t QueuedSamples() const;

private:
    friend class SoundSystem;

    /// Frees what has been played. False when that was all, and the voice has been given back.
    bool Reclaim();

    int m_SampleRate;
    float m_Gain = 1.0f;
    bool m_IsPlaying = false;
    std::unique_ptr<OpenAL::Queue> m_Queue;
};

} // namespace Quarro
