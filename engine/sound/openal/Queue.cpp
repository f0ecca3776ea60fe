/*
 * Plays pieces in order by queuing one OpenAL buffer for each on a single source. `m_Pieces`
 * mirrors the source's own queue, oldest first, and `m_Samples` is the sum over it. A source that
 * has run dry stops; `Append` then puts it back to its initial state, from which `SetPlaying` can
 * start it.
 */
#include "engine/sound/openal/Queue.h"

namespace Quarro::OpenAL {

Queue::Queue()
{
    alSourcei(m_Source, AL_SOURCE_RELATIVE, AL_TRUE);
}

void Queue::Append(std::span<const std::int16_t> samples, int sampleRate)
{
    Piece& piece = m_Pieces.emplace_back();
    piece.Samples = samples.size();
    m_Samples += samples.size();

    const ALuint buffer = piece.Data;
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    alSourceQueueBuffers(m_Source, 1, &buffer);

    // A source that has run dry would start again from its first buffer, and counts even the new one as played.
    if (Read(AL_SOURCE_STATE) == AL_STOPPED) {
        DropOldest(m_Pieces.size() - 1);
        alSourceRewind(m_Source);
    }
}

void Queue::DropPlayed()
{
    DropOldest(static_cast<std::size_t>(Read(AL_BUFFERS_PROCESSED)));
}

void Queue::DropOldest(std::size_t count)
{
    for (; count > 0 && !m_Pieces.empty(); --count) {
        ALuint buffer = 0;
        // The source has to let go of the buffer before `pop_front` deletes it.
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        m_Samples -= m_Pieces.front().Samples;
        m_Pieces.pop_front();
    }
}

void Queue::SetPlaying(bool playing)
{
    // A playing source would start over if played again, and a stopped one would repeat its old
    // pieces, so both are left alone.
    const ALint state = Read(AL_SOURCE_STATE);
    if (!playing)
        alSourcePause(m_Source);
    else if (state == AL_INITIAL || state == AL_PAUSED)
        alSourcePlay(m_Source);
}

void Queue::SetGain(float gain)
{
    alSourcef(m_Source, AL_GAIN, gain);
}

ALint Queue::Read(ALenum property) const
{
    ALint value = 0;
    alGetSourcei(m_Source, property, &value);
    return value;
}

} // namespace Quarro::OpenAL
