/*
 * Runs the sound of each frame from `Update`. Playback clocks move on first and ended playbacks
 * are dropped, which happens even without an output. Then gains and directions are worked out, the
 * loudest playbacks get voices, and streams give back what they have played. Loopback mixing comes
 * last, so that it hears this frame's changes.
 */
#include "engine/sound/SoundSystem.h"

#include "engine/async/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/SoundStream.h"
#include "engine/sound/openal/Output.h"
#include "engine/sound/openal/Voice.h"

#include <algorithm>
#include <ranges>

namespace Quarro {
namespace {

constexpr float QuietestGain = 0.001f;
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 8.0f;

float SpeedOf(const AudioSource& source)
{
    // A NaN pitch fails the comparison and gives 0 as well. Speed 0 holds the place in the clip,
    // and `Locate` then makes the source silent.
    return source.Pitch >= LowestPitch ? std::min(source.Pitch, HighestPitch) : 0.0f;
}

} // namespace

struct SoundSystem::Playback {
    AudioSource* Source = nullptr; ///< It ends its playback before it dies.
    float Seconds = 0.0f;          ///< Into the clip.
    bool HasBegun = false;
    float Gain = 0.0f;
    Vec3 Direction; ///< From the listener, in the listener's axes.
    std::unique_ptr<OpenAL::Voice> Voice;
};

SoundSystem::SoundSystem(SoundOutput output)
    : m_Output(OpenAL::Output::Open(output)), m_EachFrame(FrameLoop::Get().OnDraw.Subscribe([this] { Update(); }))
{}

// `m_Playbacks` is declared after `m_Output`, so the voices die while the OpenAL context still
// exists.
SoundSystem::~SoundSystem() = default;

void SoundSystem::SetListener(SceneObject* ears)
{
    m_Listener = ears;
}

std::size_t SoundSystem::PlayingSources() const
{
    return m_Playbacks.size();
}

void SoundSystem::Begin(AudioSource& source)
{
    source.m_IsPlaying = true;
    m_Playbacks.push_back({.Source = &source});
}

void SoundSystem::End(AudioSource& source)
{
    source.m_IsPlaying = false;
    std::erase_if(m_Playbacks, [&](const Playback& playback) { return playback.Source == &source; });
}

bool SoundSystem::HasRoomFor(const SoundStream& stream, std::size_t samples) const
{
    for (const SoundStream* sounding : m_Streams)
        samples += sounding->QueuedSamples();
    // A stream that already has a queue needs no new place, so only its samples can turn it away:
    // with 28799000 queued, 1000 more just fit into the 28800000.
    return m_Output && samples <= MaxStreamSamples && (stream.m_Queue || m_Streams.size() < MaxSoundingStreams);
}

void SoundSystem::Update()
{
    for (Playback& playback : m_Playbacks)
        Advance(playback, Time::UnscaledDelta());
    std::erase_if(m_Playbacks, [](const Playback& playback) { return !playback.Source->m_IsPlaying; });
    if (!m_Output)
        return;

    for (Playback& playback : m_Playbacks)
        Locate(playback);
    ShareVoices();

    std::erase_if(m_Streams, [](SoundStream* stream) { return !stream->Reclaim(); });
    m_Output->ForgetUnused();
    if (m_Output->IsLoopback())
        OnMixed.Raise(m_Output->Mix(Time::UnscaledDelta()));
}

void SoundSystem::Advance(Playback& playback, float seconds) const
{
    AudioSource& source = *playback.Source;
    const float length = source.Clip()->Length();
    // The first update leaves the clock at 0, so time from before the source began is not counted.
    if (std::exchange(playback.HasBegun, true))
        playback.Seconds += seconds * SpeedOf(source);

    // A loop can only end here if its clip has no length. Otherwise a voice decides when the sound
    // is over, and the clock stands in when there is none: 1.9 s plus 0.2 s in a clip of 2 s ends
    // it.
    if (source.Loop && length > 0.0f)
        playback.Seconds = Math::Repeat(playback.Seconds, length);
    else
        source.m_IsPlaying = playback.Voice ? playback.Voice->IsPlaying() : playback.Seconds < length;
}

void SoundSystem::Locate(Playback& playback) const
{
    const AudioSource& source = *playback.Source;
    Vec3 offset;
    if (source.IsPositional && m_Listener)
        offset = m_Listener->InverseTransformDirection(source.Object().Position() - m_Listener->Position());

    const float gain = Math::Clamp01(m_Volume) * Math::Clamp01(source.Volume) * source.GainAt(glm::length(offset));
    // A NaN gain would break the sort in `ShareVoices`. Gain 0 costs the playback its voice but
    // not its place in the clip.
    const bool canSound = Math::IsFinite(gain) && Math::IsFinite(offset) && SpeedOf(source) > 0.0f;
    playback.Gain = canSound ? gain : 0.0f;
    playback.Direction = Math::Normalized(offset);
}

void SoundSystem::ShareVoices()
{
    // Stable, so that equally loud sources do not trade voices from frame to frame. With 60
    // playbacks, 50 of them loud enough, 48 are heard and 12 go without a voice.
    std::ranges::stable_sort(m_Playbacks, std::greater(), &Playback::Gain);
    const auto firstQuiet = std::ranges::find_if(m_Playbacks, [](const Playback& p) { return p.Gain < QuietestGain; });
    const auto heard = std::min<std::ptrdiff_t>(firstQuiet - m_Playbacks.begin(), MaxVoices);

    for (Playback& playback : m_Playbacks | std::views::drop(heard))
        playback.Voice.reset();

    for (Playback& playback : m_Playbacks | std::views::take(heard)) {
        const AudioSource& source = *playback.Source;
        const bool isNew = !playback.Voice;
        if (isNew)
            playback.Voice = std::make_unique<OpenAL::Voice>(m_Output->BufferOf(source.Clip(), source.IsPositional));

        playback.Voice->SetLevel(playback.Gain, SpeedOf(source), source.Loop);
        playback.Voice->SetDirection(playback.Direction, source.SpreadDegrees);
        // Comes before the low-pass, because without a mixer it clears the direct filter that
        // `ApplyLowPass` sets.
        playback.Voice->SetBus(source.Mixer ? &m_Output->BusOf(source.Mixer) : nullptr);
        if (source.HasLowPass && !source.Mixer)
            playback.Voice->ApplyLowPass();
        // The clock ran on in silence, so a source that wins a voice back joins in where it would
        // have been.
        if (isNew)
            playback.Voice->PlayFrom(playback.Seconds);
    }
}

} // namespace Quarro
