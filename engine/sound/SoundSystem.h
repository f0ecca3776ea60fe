#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Service.h"

#include <memory>
#include <span>
#include <vector>

namespace Quarro {

class AudioSource;
class SceneObject;
class SoundStream;

namespace OpenAL {
class Output;
}

enum class SoundOutput {
    Speakers, ///< The default device. Without one this acts like `None`.
    Loopback, ///< Each frame's sound is mixed into memory and handed to `OnMixed`.
    None,
};

/// Lets the playing sources be heard, once per frame. There are only so many voices: the loudest sources get them, and
/// the others keep time in silence. Make it after `Runtime`. Main thread only.
class SoundSystem : public Service<SoundSystem> {
public:
    static constexpr int SampleRate = 48000;
    static constexpr std::size_t MaxVoices = 48;
    /// Streams have voices of their own, and may together hold about ten minutes.
    static constexpr std::size_t MaxSoundingStreams = 192;
    static constexpr std::size_t MaxStreamSamples = 600 * SampleRate;

    explicit SoundSystem(SoundOutput output);
    ~SoundSystem();

    /// Left and right samples in turn, for the loopback output.
    Event<std::span<const float>> OnMixed;

    bool HasOutput() const { return m_Output != nullptr; }

    /// For all sources, 0 to 1.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }

    void SetListener(SceneObject* ears);

    std::size_t PlayingSources() const;

private:
    friend class AudioSource;
    friend class SoundStream;
    struct Playback;

    void Begin(AudioSource& source);
    void End(AudioSource& source);
    bool HasRoomFor(const SoundStream& stream, std::size_t samples) const;

    void Update();
    void Advance(Playback& playback, float seconds) const;
    void Locate(Playback& playback) const;
    void ShareVoices();

    std::unique_ptr<OpenAL::Output> m_Output;
    std::vector<Playback> m_Playbacks;
    std::vector<SoundStream*> m_Streams; ///< Those that hold a voice.
    Handle<SceneObject> m_Listener;
    float m_Volume = 1.0f;
    Subscription m_EachFrame;
};

} // namespace Quarro
