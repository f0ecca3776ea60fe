#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundSystem.h"

namespace Quarro {

/// Makes its object the ears. The one enabled last counts.
class AudioListener final : public Component {
    void OnEnable() override
    {
        if (SoundSystem* sound = SoundSystem::Find())
            sound->SetListener(&Object());
    }
};

} // namespace Quarro
