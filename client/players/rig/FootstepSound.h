#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Quarro {

class AudioSource;
class Character;
class Collider;
class KinematicCharacterMovement;
struct AudioClip;

/// On a toe of the local player: sounds a step whenever the foot comes down on the ground.
class FootstepSound final : public Component {
public:
    /// Gives one to each toe that the character has.
    static void AddToToes(const Character& character);

    /// It is silent while the clip loads, and when that is missing.
    explicit FootstepSound(std::string_view clipAddress);

    void OnCreate() override;

private:
    void Touch(Collider& other);
    void Leave(Collider& other);

    AssetHandle<AudioClip> m_Clip;
    Handle<AudioSource> m_Source;
    Handle<KinematicCharacterMovement> m_Movement;
    /// What the foot stands on.
    Handle<Collider> m_Ground;
    Subscriptions m_Trigger;
};

} // namespace Quarro
