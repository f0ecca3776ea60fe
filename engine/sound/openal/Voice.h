#pragma once

#include "engine/base/Math.h"
#include "engine/sound/openal/Object.h"

#include <optional>

namespace Quarro::OpenAL {

class Bus;

/// One sound being mixed. Distance is already part of its gain: OpenAL only pans it.
class Voice {
public:
    explicit Voice(const Buffer& buffer);

    void SetLevel(float gain, float pitch, bool loop);
    /// A unit vector in the listener's axes, or zero for the middle of the head.
    void SetDirection(const Vec3& direction, float spreadDegrees);
    void SetBus(const Bus* bus);
    /// For a voice without a bus, until the next `SetBus`.
    void ApplyLowPass();

    void PlayFrom(float seconds);
    bool IsPlaying() const;

private:
    Source m_Source;
    std::optional<Filter> m_LowPass;
};

} // namespace Quarro::OpenAL
