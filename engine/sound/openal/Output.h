#pragma once

#include "engine/sound/SoundSystem.h"
#include "engine/sound/openal/Bus.h"
#include "engine/sound/openal/Object.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Quarro {
struct AudioClip;
}

namespace Quarro::OpenAL {

/// The open device and its context, with OpenAL's copies of the clips and mixers in use.
class Output {
public:
    /// Null when there is nothing to play through.
    static std::unique_ptr<Output> Open(SoundOutput kind);

    bool IsLoopback() const { return m_IsLoopback; }
    /// The next stretch of loopback sound, valid until the next call.
    std::span<const float> Mix(float seconds);

    /// Only a mono buffer can be panned, so a positional stereo clip is mixed down.
    const Buffer& BufferOf(const std::shared_ptr<const AudioClip>& clip, bool isPositional);
    const Bus& BusOf(const std::shared_ptr<AudioMixer>& mixer);
    /// Frees the copies of what has been unloaded.
    void ForgetUnused();

private:
    struct Closer {
        void operator()(ALCdevice* device) const;
        void operator()(ALCcontext* context) const;
    };

    template <class Original, class Copy>
    using Copies = std::map<std::weak_ptr<Original>, Copy, std::owner_less<>>;

    std::unique_ptr<ALCdevice, Closer> m_Device;
    std::unique_ptr<ALCcontext, Closer> m_Context;
    Copies<const AudioClip, Buffer> m_MonoBuffers;
    Copies<const AudioClip, Buffer> m_StereoBuffers;
    Copies<AudioMixer, Bus> m_Buses;
    bool m_IsLoopback = false;
    std::vector<float> m_Mixed;
};

} // namespace Quarro::OpenAL
