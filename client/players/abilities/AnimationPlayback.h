#pragma once

#include "client/network/protocol/AnimationPlaybackParams.h"
#include "client/players/abilities/Ability.h"
#include "client/players/animations/AnimationFlags.h"
#include "engine/async/RoutineScope.h"

namespace Quarro {

/// Plays an animation for the server: on the upper body over normal locomotion, or on the whole body alone.
class AnimationPlayback final : public Ability {
public:
    AnimationPlayback();

    /// Fill these in before starting.
    AnimationPlaybackParams Params;
    /// Looked up when the clip has loaded.
    AnimationFlags Flags = AnimationFlags::None;

    bool IsUpperBody() const { return Flags == AnimationFlags::UpperBody; }
    bool IsConcurrent() const override { return true; }

private:
    bool CanStartAbility() override;
    bool ShouldStopActiveAbility(const Ability& activeAbility) const override;
    void AbilityStarted() override;
    void Update() override;
    void UpdatePosition(float deltaTime) override;
    void AbilityStopped(bool force) override;

    Routine LoadAndPlay();
    void StopOthers();
    void ReachEnd();

    StateRef m_State;
    RoutineScope m_Loading;
};

} // namespace Quarro
