#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace Quarro {

/// Plays the page's own sounds, flat, through the game's output. The page names each by an index of its choosing.
class SoundModule final : public Component {
public:
    /// `path` is a web address, or a file in the page's folder. A sound that does not loop raises "OnSoundEnded" when
    /// it is over; one that cannot be loaded is only logged.
    void PlaySound(int index, const std::string& path, float volume, bool play, bool loop);
    void StopSound(int index) { m_ScriptAudio.erase(index); }

private:
    void OnCreate() override;
    void OnDestroy() override { m_ScriptAudio.clear(); }

    Routine LoadAndPlay(int index, std::string path, float volume, bool play, bool loop);

    /// A sound is its routine: dropping that ends the download or the playing.
    std::map<int, RoutineScope> m_ScriptAudio;
    Subscription m_Bindings;
};

} // namespace Quarro
