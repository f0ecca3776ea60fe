#pragma once

#include "engine/sound/openal/Object.h"

#include <cstdint>
#include <deque>
#include <span>

namespace Quarro::OpenAL {

/// A source in the middle of the head that plays buffers one after the other.
class Queue {
public:
    Queue();

    void Append(std::span<const std::int16_t> samples, int sampleRate);
    void DropPlayed();
    void SetPlaying(bool playing);
    void SetGain(float gain);

    std::size_t Samples() const { return m_Samples; }

private:
    struct Piece {
        Buffer Data;
        std::size_t Samples = 0;
    };

    ALint Read(ALenum property) const;
    void DropOldest(std::size_t count);

    std::deque<Piece> m_Pieces;
    std::size_t m_Samples = 0;
    Source m_Source; ///< Last, so that it lets go of the buffers before they die.
};

} // namespace Quarro::OpenAL
