/*
 * Plays one buffer on one OpenAL source, owning neither the buffer nor the bus. The source is
 * placed relative to the listener with its rolloff off, so position only pans and gain stays as
 * given. `SetBus` and `ApplyLowPass` both write the direct filter, so the low-pass has to come
 * second and be applied again after each `SetBus`.
 */
#include "engine/sound/openal/Voice.h"

#include "engine/sound/openal/Bus.h"

namespace Quarro::OpenAL {

Voice::Voice(const Buffer& buffer)
{
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(m_Source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(m_Source, AL_ROLLOFF_FACTOR, 0.0f);
}

void Voice::SetLevel(float gain, float pitch, bool loop)
{
    alSourcef(m_Source, AL_GAIN, gain);
    alSourcef(m_Source, AL_PITCH, pitch);
    alSourcei(m_Source, AL_LOOPING, loop);
}

void Voice::SetDirection(const Vec3& direction, float spreadDegrees)
{
    // OpenAL is right-handed. A ball of radius r, one metre away, fills an angle of 2 asin r.
    alSource3f(m_Source, AL_POSITION, direction.x, direction.y, -direction.z);
    // A spread of 60 degrees gives a radius of sin 30 = 0.5; from 180 on it stays at 1.
    const float halfSpread = Math::Clamp(spreadDegrees / 2.0f, 0.0f, 90.0f);
    alSourcef(m_Source, AL_SOURCE_RADIUS, std::sin(halfSpread * Math::DegreesToRadians));
}

void Voice::SetBus(const Bus* bus)
{
    if (bus)
        bus->Connect(m_Source);
    else
        Bus::Disconnect(m_Source);
}

void Voice::ApplyLowPass()
{
    // OpenAL's filter is a shelf at 5 kHz.
    constexpr float ShelfGain = 0.25f;
    if (!m_LowPass) {
        m_LowPass.emplace();
        alFilteri(*m_LowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        alFilterf(*m_LowPass, AL_LOWPASS_GAINHF, ShelfGain);
    }
    alSourcei(m_Source, AL_DIRECT_FILTER, static_cast<ALint>(*m_LowPass));
}

void Voice::PlayFrom(float seconds)
{
    // The offset is set before playing and takes effect when the source starts.
    alSourcef(m_Source, AL_SEC_OFFSET, seconds);
    alSourcePlay(m_Source);
}

bool Voice::IsPlaying() const
{
    // Stays stopped if OpenAL cannot answer, as for a source without a name, so the playback ends
    // instead of hanging.
    ALint state = AL_STOPPED;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace Quarro::OpenAL
