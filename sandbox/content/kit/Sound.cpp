/*
 * Synthesises mono sound in a buffer of float samples. A source such as Sweep or Noise fills the
 * buffer through Generate, and the chained methods then change it in place, so their order
 * matters: Normalize before Saturate gives another sound than after it. Gain, Decay and Fade are
 * gain curves run by Envelope, and the three pass filters are output mixes of one Filter. Encode
 * hands the samples to EncodeSoundFile.
 */
#include "sandbox/content/kit/Sound.h"

#include "sandbox/content/kit/Dice.h"
#include "sandbox/content/kit/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quarro::Sandbox {

namespace {

constexpr double Tau = 2 * std::numbers::pi;
/// The sharpness at which a filter is as flat as it can be without a bump.
constexpr float FlatSharpness = 0.707f;

// Rounds to the nearest sample, so 0.1 seconds are 4410. The time must not be negative, as the
// cast to an unsigned type would turn it into a huge count.
std::size_t SampleCount(float seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * Sound::SampleRate));
}

float TimeOf(std::size_t sample)
{
    return static_cast<float>(sample) / Sound::SampleRate;
}

} // namespace

Sound::Sound(float seconds) : m_Samples(SampleCount(seconds), 0.0f) {}

Sound Sound::Generate(float seconds, const std::function<float(float)>& sampleAt)
{
    Sound sound(seconds);
    for (std::size_t i = 0; i < sound.m_Samples.size(); ++i)
        sound.m_Samples[i] = sampleAt(TimeOf(i));
    return sound;
}

Sound Sound::Tone(float seconds, float frequency)
{
    return Sweep(seconds, frequency, frequency);
}

Sound Sound::Sweep(float seconds, float fromFrequency, float toFrequency)
{
    // The phase is summed up sample by sample because the frequency changes on the way. This
    // relies on Generate asking for the samples once each and in order.
    double phase = 0.0;
    return Generate(seconds, [&](float time) {
        const double sample = std::sin(phase);
        // The frequency changes by equal ratios in equal times: from 100 to 400 it passes 200 at
        // half time. Both frequencies must be above zero.
        phase += Tau * fromFrequency * std::pow(toFrequency / fromFrequency, time / seconds) / SampleRate;
        return static_cast<float>(sample);
    });
}

Sound Sound::Noise(float seconds, std::uint64_t seed)
{
    Dice dice(seed);
    return Generate(seconds, [&](float) { return dice.Range(-1.0f, 1.0f); });
}

Sound& Sound::LowPass(float frequency)
{
    return Filter(frequency, FlatSharpness, {1, 0, 0});
}

Sound& Sound::HighPass(float frequency)
{
    return Filter(frequency, FlatSharpness, {0, 0, 1});
}

Sound& Sound::BandPass(float frequency, float sharpness)
{
    // The band output peaks at `sharpness` times the input, so this factor brings the centre
    // frequency back to its original level.
    return Filter(frequency, sharpness, {0, 1 / sharpness, 0});
}

Sound& Sound::Gain(float gain)
{
    return Envelope([gain](float) { return gain; });
}

Sound& Sound::Envelope(const std::function<float(float)>& gainAt)
{
    for (std::size_t i = 0; i < m_Samples.size(); ++i)
        m_Samples[i] *= gainAt(TimeOf(i));
    return *this;
}

Sound& Sound::Decay(float seconds)
{
    return Envelope([seconds](float time) { return std::exp(-time / seconds); });
}

Sound& Sound::Fade(float inSeconds, float outSeconds)
{
    const float length = TimeOf(m_Samples.size());
    // A ramp of zero seconds yields 1 throughout and is not divided by. In a sound of 1 second
    // with an outward fade of 0.1, the gain at 0.95 is 0.5.
    const auto ramp = [](float time, float seconds) { return time < seconds ? time / seconds : 1.0f; };
    return Envelope([&](float time) { return ramp(time, inSeconds) * ramp(length - time, outSeconds); });
}

Sound& Sound::Saturate(float drive)
{
    for (float& sample : m_Samples)
        sample = std::tanh(sample * drive);
    return *this;
}

Sound& Sound::Echo(float delaySeconds, float feedback)
{
    const std::size_t delay = SampleCount(delaySeconds);
    // Runs forwards over samples that already hold echoes, so the echo repeats: with feedback 0.5
    // a click returns at 0.5, 0.25 and so on. The length stays, which cuts off a tail that runs
    // past the end.
    for (std::size_t i = delay; i < m_Samples.size(); ++i)
        m_Samples[i] += m_Samples[i - delay] * feedback;
    return *this;
}

Sound& Sound::Mix(const Sound& other, float gain, float startSeconds)
{
    const std::size_t start = SampleCount(startSeconds);
    const std::size_t count = other.m_Samples.size();
    m_Samples.resize(std::max(m_Samples.size(), start + count));
    for (std::size_t i = 0; i < count; ++i)
        m_Samples[start + i] += other.m_Samples[i] * gain;
    return *this;
}

Sound& Sound::Loop(float overlapSeconds)
{
    // The cap at half the length keeps the blended start and the dropped end from overlapping.
    const std::size_t overlap = std::min(SampleCount(overlapSeconds), m_Samples.size() / 2);
    const std::size_t length = m_Samples.size() - overlap;
    // The first sample becomes the one that followed the new last sample, which hides the seam;
    // from there the old start takes over. One second with an overlap of 0.2 ends up 0.8 long.
    for (std::size_t i = 0; i < overlap; ++i)
        m_Samples[i] = std::lerp(m_Samples[length + i], m_Samples[i], TimeOf(i) / TimeOf(overlap));
    m_Samples.resize(length);
    return *this;
}

Sound& Sound::Normalize(float peak)
{
    float loudest = 0.0f;
    for (const float sample : m_Samples)
        loudest = std::max(loudest, std::abs(sample));
    // Silence is left alone, since there is no peak to divide by.
    return loudest > 0 ? Gain(peak / loudest) : *this;
}

FileBytes Sound::Encode(SoundFormat format) const
{
    return EncodeSoundFile(m_Samples, SampleRate, format);
}

Sound& Sound::Filter(float frequency, float sharpness, FilterMix mix)
{
    // Two trapezoidal integrators in a loop, which stays stable up to half the sample rate.
    const auto gain = static_cast<float>(std::tan(Tau / 2 * frequency / SampleRate));
    const float damping = 1 / sharpness;
    float bandState = 0.0f;
    float lowState = 0.0f;
    for (float& sample : m_Samples) {
        // The high output depends on the band and low outputs of the same sample, which depend on
        // it in turn; this is that loop solved for `high`.
        const float high = (sample - (damping + gain) * bandState - lowState) / (1 + gain * (gain + damping));
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = band + gain * high;
        lowState = low + gain * band;
        sample = low * mix.Low + band * mix.Band + high * mix.High;
    }
    return *this;
}

} // namespace Quarro::Sandbox
