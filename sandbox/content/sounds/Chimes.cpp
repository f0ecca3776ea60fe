/*
 * Synthesises the page's click and message sounds and a looping music box tune, all from the
 * single plucked note that Chime makes. The page sounds are encoded and stored directly, while the
 * tune is returned to the caller.
 */
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/sounds/Sounds.h"

#include <cmath>

namespace Quarro::Sandbox {
namespace {

/// A plucked steel tooth, so many semitones above middle C.
Sound Chime(int semitones, float ringSeconds)
{
    // Twelve semitones double the pitch; 19 of them give about 784 Hz.
    const float hertz = 261.63f * std::exp2(static_cast<float>(semitones) / 12.0f);
    const float length = 5.0f * ringSeconds;
    return Sound::Tone(length, hertz)
        .Decay(ringSeconds)
        .Mix(Sound::Tone(length, 3.0f * hertz).Decay(ringSeconds / 4.0f), 0.2f)
        .Fade(0.003f, 0.02f);
}

} // namespace

void AddPageSounds(ContentSet& content)
{
    content.AddResourceFile("webview/sounds/click.wav", Chime(19, 0.015f).Normalize(0.5f).Encode(SoundFormat::Wav));
    content.AddResourceFile(
        "webview/sounds/message.ogg",
        Chime(16, 0.06f).Mix(Chime(21, 0.09f), 1.0f, 0.07f).Normalize(0.5f).Encode(SoundFormat::Ogg));
}

Sound MusicBoxTune()
{
    constexpr float BeatSeconds = 0.4f;
    constexpr int Rest = -99;
    // Eight bars of three beats, matching the eight bass notes and the 24 beats below.
    constexpr int Melody[][3] = {{16, 19, 24}, {23, Rest, 19}, {21, 24, 21}, {19, Rest, 16},
                                 {17, 21, 17}, {16, 19, 12},   {14, 17, 11}, {12, Rest, Rest}};
    constexpr int Bass[] = {0, -5, -3, 0, -7, 0, -5, 0};
    constexpr float Overhang = 0.05f;

    Sound tune(24 * BeatSeconds + Overhang);
    for (int beat = 0; beat < 24; ++beat) {
        const float start = Overhang + static_cast<float>(beat) * BeatSeconds;
        // The last bar is let ring only as long as the tune lasts.
        const float ring = std::min(0.35f, static_cast<float>(24 - beat) * BeatSeconds / 5.1f);
        if (const int note = Melody[beat / 3][beat % 3]; note != Rest)
            tune.Mix(Chime(note, ring), 0.7f, start);
        // The first beat of a bar plays the bass note; the other two play the fifth above it, more
        // softly.
        tune.Mix(Chime(Bass[beat / 3] + (beat % 3 == 0 ? 0 : 7), ring), beat % 3 == 0 ? 0.6f : 0.25f, start);
    }
    return tune.Loop(Overhang).Normalize();
}

} // namespace Quarro::Sandbox
