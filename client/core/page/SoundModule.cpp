/*
 * Plays sounds at the page's request, each as a routine stored under the page's index. The routine
 * loads and decodes the clip, then owns an audio source for as long as it plays. Ending the
 * routine, through StopSound, a new sound on the same index or the module's destruction, also
 * destroys its local ScriptAudio and with it the source.
 */
#include "client/core/page/SoundModule.h"

#include "client/core/Config.h"
#include "client/core/page/WebViewSystem.h"
#include "engine/async/Jobs.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/html/LocalFiles.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

#include <stdexcept>

namespace Quarro {
namespace {

/// A source that is removed from its object when this dies.
struct ScriptAudio {
    Handle<AudioSource> Source;

    explicit ScriptAudio(SceneObject& object) : Source(&object.AddComponent<AudioSource>()) {}
    // A copy's destructor would remove the source while the original still uses it.
    ScriptAudio(const ScriptAudio&) = delete;

    // The source may already be gone, so the handle is tested first.
    ~ScriptAudio()
    {
        if (Source)
            Source->Destroy();
    }
};

Task<std::string> Download(std::string address)
{
    HttpResponse response = co_await HttpClient::Get().Fetch(std::move(address));
    if (!response.Succeeded())
        throw std::runtime_error(response.Error());
    co_return std::move(response.Body);
}

Task<std::string> ReadFromPageFolder(std::string path)
{
    // The prefix is dropped because the search starts in the page's folder itself:
    // "uiresources/sounds/a.ogg" is looked up as "sounds/a.ogg".
    const auto file = LocalFiles::FindInside(Config::WebViewPath(), Text::ReplaceAll(path, "uiresources/", ""));
    if (!file)
        throw std::runtime_error("it is missing or lies outside the page's folder");
    co_return co_await Jobs::Run([file = *file] { return Files::Read(file); });
}

/// The kind of file is told by its content. Null, and a line in the log, when it cannot be had.
Task<std::shared_ptr<AudioClip>> LoadClip(std::string path)
{
    try {
        const bool isOnTheWeb = path.starts_with("http://") || path.starts_with("https://");
        std::string bytes = co_await (isOnTheWeb ? Download(path) : ReadFromPageFolder(path));
        // The bytes are moved into the job because Decode is given only a view of them, which must
        // stay valid while it runs.
        co_return co_await Jobs::Run([bytes = std::move(bytes), path] {
            return AudioClip::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, path);
        });
    } catch (const std::exception& failure) {
        Log::Error("Could not load the page's sound {}: {}", path, failure.what());
        co_return nullptr;
    }
}

} // namespace

void SoundModule::OnCreate()
{
    m_Bindings = WebViewSystem::ReadyForBindings([this] {
        WebViewSystem::RegisterForEvent("Sound_Create2D",
                                        [this](int index, const std::string& path, float volume, bool play, bool loop) {
                                            PlaySound(index, path, volume, play, loop);
                                        });
        WebViewSystem::RegisterForEvent("Sound_Destroy", [this](int index) { StopSound(index); });
    });
}

void SoundModule::PlaySound(int index, const std::string& path, float volume, bool play, bool loop)
{
    // Whatever had this index, still loading or already playing, ends before the new sound starts.
    StopSound(index);
    m_ScriptAudio[index].Start(LoadAndPlay(index, path, volume, play, loop));
}

Routine SoundModule::LoadAndPlay(int index, std::string path, float volume, bool play, bool loop)
{
    const std::shared_ptr<AudioClip> clip = co_await LoadClip(std::move(path));
    if (!clip)
        co_return;

    // Made only once the clip is there, so a failed load never adds a source to the object.
    const ScriptAudio audio(Object());
    const Handle<AudioSource> source = audio.Source;
    source->SetClip(clip);
    source->Volume = volume;
    source->Loop = loop;
    if (play)
        source->Play();

    // A looping sound never meets this condition, so it lasts until it is stopped from outside.
    co_await Wait::Until([source] { return !source->Loop && !source->IsPlaying(); });
    StopSound(index);
    WebViewSystem::TriggerEvent("OnSoundEnded", index);
}

} // namespace Quarro
