/*
 * Starts and stops a source through the SoundSystem, if there is one, and works out its gain by
 * distance.
 */
#include "engine/sound/AudioSource.h"

#include "engine/base/Math.h"
#include "engine/sound/SoundSystem.h"

namespace Quarro {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip)
{
    if (clip != m_Clip)
        Stop();
    m_Clip = std::move(clip);
}

void AudioSource::Play()
{
    Stop();
    SoundSystem* sound = SoundSystem::Find();
    if (sound && m_Clip && IsLive())
        sound->Begin(*this);
}

void AudioSource::Stop()
{
    SoundSystem* sound = SoundSystem::Find();
    if (sound && m_IsPlaying)
        sound->End(*this);
}

float AudioSource::GainAt(float distance) const
{
    if (!IsPositional)
        return 1.0f;
    if (RollOff)
        return distance <= MaxDistance ? Math::Clamp01(RollOff->Evaluate(distance / MaxDistance)) : 0.0f;
    // With a minimum of 1 and a maximum of 500, a distance of 4 gives 0.25, and 500 or more gives
    // 0.002.
    return Math::Clamp01(MinDistance / std::min(distance, MaxDistance));
}

} // namespace Quarro
