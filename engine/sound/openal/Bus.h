#pragma once

#include "engine/sound/AudioMixer.h"
#include "engine/sound/openal/Object.h"

namespace Quarro::OpenAL {

/// A mixer as OpenAL does it: a source's direct path is muted, and it is sent through a low-pass into an equaliser.
class Bus {
public:
    Bus();

    void Follow(const AudioMixer& mixer);
    void Connect(ALuint source) const;
    static void Disconnect(ALuint source);

private:
    Filter m_Mute;
    Filter m_LowPass;
    Effect m_Equaliser;
    EffectSlot m_Slot;
};

} // namespace Quarro::OpenAL
