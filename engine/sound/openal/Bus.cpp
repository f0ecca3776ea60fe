/*
 * Turns a mixer's settings into OpenAL objects and routes sources through them. OpenAL copies the
 * settings of a filter or effect when it is attached, so changing the object alone is not heard.
 * `Follow` therefore has to come before `Connect`, and both are repeated to carry a change through
 * to a source.
 */
#include "engine/sound/openal/Bus.h"

#include "engine/base/Math.h"

namespace Quarro::OpenAL {

Bus::Bus()
{
    alFilteri(m_Mute, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alFilterf(m_Mute, AL_LOWPASS_GAIN, 0.0f);
    alFilteri(m_LowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alEffecti(m_Equaliser, AL_EFFECT_TYPE, AL_EFFECT_EQUALIZER);
}

void Bus::Follow(const AudioMixer& mixer)
{
    using enum AudioMixer::Control;
    const auto setBand = [&](ALenum band, AudioMixer::Control control) {
        // OpenAL has the same limits for all four bands, so those of the low band serve for each.
        alEffectf(m_Equaliser, band,
                  Math::Clamp(mixer.Value(control), AL_EQUALIZER_MIN_LOW_GAIN, AL_EQUALIZER_MAX_LOW_GAIN));
    };
    setBand(AL_EQUALIZER_LOW_GAIN, Low);
    setBand(AL_EQUALIZER_MID1_GAIN, Middle);
    setBand(AL_EQUALIZER_MID2_GAIN, Middle);
    setBand(AL_EQUALIZER_HIGH_GAIN, High);
    alAuxiliaryEffectSloti(m_Slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(m_Equaliser));

    constexpr float MostMuffled = 0.1f;
    // A value of 0 keeps a tenth of the highs, 0.5 gives 0.55, and 1 leaves them whole.
    alFilterf(m_LowPass, AL_LOWPASS_GAINHF, Math::Lerp(MostMuffled, 1.0f, mixer.Value(LowPass)));
}

void Bus::Connect(ALuint source) const
{
    alSourcei(source, AL_DIRECT_FILTER, static_cast<ALint>(m_Mute));
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(m_Slot), 0, static_cast<ALint>(m_LowPass));
}

void Bus::Disconnect(ALuint source)
{
    alSourcei(source, AL_DIRECT_FILTER, AL_FILTER_NULL);
    alSource3i(source, AL_AUXILIARY_SEND_FILTER, AL_EFFECTSLOT_NULL, 0, AL_FILTER_NULL);
}

} // namespace Quarro::OpenAL
