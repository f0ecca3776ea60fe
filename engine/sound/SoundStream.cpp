/*
 * Feeds pieces of sound to an OpenAL queue that lives from the first accepted piece until the last
 * is played or cleared. Gain and play state are kept here too, so they outlast the queue and go
 * into the next one. The sound system lists a stream for as long as it has a queue.
 */
#include "engine/sound/SoundStream.h"

#include "engine/sound/SoundSystem.h"
#include "engine/sound/openal/Queue.h"

namespace Quarro {

SoundStream::SoundStream(int sampleRate) : m_SampleRate(sampleRate) {}

SoundStream::~SoundStream()
{
    Clear();
}

bool SoundStream::Append(std::span<const std::int16_t> samples)
{
    SoundSystem* sound = SoundSystem::Find();
    if (samples.empty() || !sound || !sound->HasRoomFor(*this, samples.size()))
        return false;

    if (!m_Queue) {
        m_Queue = std::make_unique<OpenAL::Queue>();
        m_Queue->SetGain(m_Gain);
        sound->m_Streams.push_back(this);
    }
    m_Queue->Append(samples, m_SampleRate);
    // Not just for a new queue: one that ran dry is rewound by `Append` and stays silent until
    // told to play again.
    m_Queue->SetPlaying(m_IsPlaying);
    return true;
}

void SoundStream::SetPlaying(bool playing)
{
    if (std::exchange(m_IsPlaying, playing) != playing && m_Queue)
        m_Queue->SetPlaying(playing);
}

void SoundStream::Clear()
{
    if (std::exchange(m_Queue, nullptr))
        std::erase(SoundSystem::Get().m_Streams, this);
}

void SoundStream::SetGain(float gain)
{
    if (std::exchange(m_Gain, gain) != gain && m_Queue)
        m_Queue->SetGain(gain);
}

std::size_t SoundStream::QueuedSamples() const
{
    return m_Queue ? m_Queue->Samples() : 0;
}

bool SoundStream::Reclaim()
{
    // Needs a queue, which being in `m_Streams` ensures; the caller takes the stream off that list
    // on false.
    m_Queue->DropPlayed();
    if (m_Queue->Samples() == 0)
        m_Queue.reset();
    return m_Queue != nullptr;
}

} // namespace Quarro
