#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace Quarro {

struct AudioClip;
class AudioMixer;

/// Plays a clip, from its object's place or flat. The fields may change at any time and are heard from the frame's end.
/// It keeps time whether or not anything can be heard. Disabling it stops it.
class AudioSource final : public Component {
public:
    float Volume = 1.0f; ///< 0 to 1.
    float Pitch = 1.0f;  ///< The playing speed; at 0 and below the sound holds still, silently.
    bool Loop = false;
    std::shared_ptr<AudioMixer> Mixer;
    /// Softens what lies above 5 kHz. A source with a mixer has the mixer's filter instead.
    bool HasLowPass = false;

    bool IsPositional = false;
    /// Over how wide an angle the sound seems to come.
    float SpreadDegrees = 0.0f;
    /// Without a curve the sound is full within the minimum, falls as 1/distance, and falls no more past the maximum.
    float MinDistance = 1.0f;
    float MaxDistance = 500.0f;
    /// The gain by distance / `MaxDistance`. Beyond the maximum such a source is silent.
    std::optional<Curve> RollOff;

    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }
    /// A different clip stops the playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// From the start. Nothing happens without a clip or while the source is not live.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

    /// The share of its volume that reaches a listener so far away.
    float GainAt(float distance) const;

private:
    void OnDisable() override { Stop(); }

    friend class SoundSystem;

    std::shared_ptr<const AudioClip> m_Clip;
    bool m_IsPlaying = false;
};

} // namespace Quarro
