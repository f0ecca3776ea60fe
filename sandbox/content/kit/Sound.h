#pragma once

#include "sandbox/content/kit/FileBytes.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Quarro::Sandbox {

enum class SoundFormat { Wav, Ogg, Mp3 };

/// A mono sound being synthesised; samples run from -1 to 1, times are seconds and frequencies hertz.
/// Start from a source and chain the rest: `Sound::Noise(0.3f).LowPass(900).Decay(0.05f).Normalize()`.
class Sound {
public:
    static constexpr int SampleRate = 44100;

    /// Silence, to mix other sounds into.
    explicit Sound(float seconds);
    static Sound Generate(float seconds, const std::function<float(float time)>& sampleAt);
    static Sound Tone(float seconds, float frequency);
    /// A sine whose pitch glides evenly from one frequency to the other.
    static Sound Sweep(float seconds, float fromFrequency, float toFrequency);
    static Sound Noise(float seconds, std::uint64_t seed = 1);

    Sound& LowPass(float frequency);
    Sound& HighPass(float frequency);
    /// The higher `sharpness`, the narrower the band and the longer it rings.
    Sound& BandPass(float frequency, float sharpness);

    Sound& Gain(float gain);
    Sound& Envelope(const std::function<float(float time)>& gainAt);
    /// Dies away, to about a third after each `seconds`.
    Sound& Decay(float seconds);
    Sound& Fade(float inSeconds, float outSeconds);
    /// Rounds off the peaks like an overdriven amplifier.
    Sound& Saturate(float drive);
    Sound& Echo(float delaySeconds, float feedback);
    /// Adds another sound from a time on, growing if need be.
    Sound& Mix(const Sound& other, float gain = 1.0f, float startSeconds = 0.0f);
    /// Blends the last `overlapSeconds` into the start and drops them, so that the sound repeats without a click.
    Sound& Loop(float overlapSeconds);
    Sound& Normalize(float peak = 0.8f);

    const std::vector<float>& Samples() const { return m_Samples; }
    FileBytes Encode(SoundFormat format) const;

private:
    /// How much of a state-variable filter's three outputs is kept.
    struct FilterMix {
        float Low;
        float Band;
        float High;
    };

    Sound& Filter(float frequency, float sharpness, FilterMix mix);

    std::vector<float> m_Samples;
};

} // namespace Quarro::Sandbox
