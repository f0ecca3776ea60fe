/*
 * Collects the sound that the sound system mixes and measures it, so that a test can ask how loud
 * each side was and which frequencies it held. The constructor subscribes to the mixer, which
 * fills one list per channel until `Clear` empties both. Levels come straight from those lists,
 * while the frequency questions average the channels and pass the result through `Spectrum`.
 * `MakeTone` supplies a known sine to play.
 */
#include "tests/engine/sound/Ears.h"

#include "engine/base/Math.h"
#include "engine/sound/SoundSystem.h"

#include <algorithm>
#include <complex>
#include <numeric>

namespace Quarro::Testing {
namespace {

float RootMeanSquare(const std::vector<float>& samples)
{
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    // An empty recording is divided by 1 instead of 0 and so reads as silence.
    return static_cast<float>(std::sqrt(energy / static_cast<double>(std::max<std::size_t>(samples.size(), 1))));
}

/// The strength of each frequency from `lowest` up, one hertz apart, under a Hann window.
std::vector<float> Spectrum(const std::vector<float>& samples, float lowest, float highest)
{
    constexpr double Turn = 2.0 * Math::Pi;
    const auto count = static_cast<double>(samples.size());
    std::vector<double> windowed;
    // The size before each push is the index of the sample being weighted. The weights average 1,
    // so a steady sine of amplitude 0.5 shows a strength near 0.25 at its own frequency.
    for (const float sample : samples)
        windowed.push_back(sample * (1.0 - std::cos(Turn * static_cast<double>(windowed.size()) / count)));

    std::vector<float> strengths;
    for (double hertz = lowest; hertz <= highest; ++hertz) {
        const std::complex<double> step = std::polar(1.0, Turn * hertz / SoundSystem::SampleRate);
        std::complex<double> sum;
        // Evaluates the Fourier sum as a polynomial in `step`, needing no sine or cosine per
        // sample. This alters only the phase, which `std::abs` drops.
        for (const double sample : windowed)
            sum = sum * step + sample;
        strengths.push_back(static_cast<float>(std::abs(sum) / count));
    }
    return strengths;
}

} // namespace

Ears::Ears()
    : m_Listening(SoundSystem::Get().OnMixed.Subscribe([this](std::span<const float> stereo) {
          for (std::size_t at = 0; at < stereo.size(); ++at)
              (at % 2 == 0 ? m_Left : m_Right).push_back(stereo[at]);
      }))
{}

void Ears::Clear()
{
    m_Left.clear();
    m_Right.clear();
}

float Ears::Left() const
{
    return RootMeanSquare(m_Left);
}

float Ears::Right() const
{
    return RootMeanSquare(m_Right);
}

float Ears::LoudestFrequency(float lowest, float highest) const
{
    const std::vector<float> spectrum = Spectrum(Mono(), lowest, highest);
    // Entries are one hertz apart, so the index is the offset: from 200, index 240 means 440 Hz.
    return lowest + static_cast<float>(std::ranges::max_element(spectrum) - spectrum.begin());
}

float Ears::LevelBetween(float lowest, float highest) const
{
    return RootMeanSquare(Spectrum(Mono(), lowest, highest));
}

std::vector<float> Ears::Mono() const
{
    std::vector<float> mono(m_Left.size());
    std::ranges::transform(m_Left, m_Right, mono.begin(),
                           [](float left, float right) { return (left + right) / 2.0f; });
    return mono;
}

std::shared_ptr<AudioClip> MakeTone(float hertz, float seconds)
{
    auto clip = std::make_shared<AudioClip>();
    const auto rate = static_cast<float>(clip->SampleRate);
    for (int frame = 0; frame < Math::RoundToInt(seconds * rate); ++frame)
        clip->Samples.push_back(0.5f * std::sin(2.0f * Math::Pi * hertz * static_cast<float>(frame) / rate));
    return clip;
}

} // namespace Quarro::Testing
