#pragma once

#include "client/players/abilities/Ability.h"

namespace Quarro {

/// Launch, glide and landing. A jump that finds no ground near by the end of its glide gives way to a fall.
class Jump final : public Ability {
public:
    Jump();

    /// The height that the character took off from.
    float StartHeight = 0.0f;

private:
    void StartInputRegistration(InputActions& actions) override;
    void Start() override;
    bool CanStartAbility() override;
    void AbilityStarted() override;
    void UpdatePosition(float deltaTime) override;
    void AbilityStopped(bool force) override;

    void ApplyJumpForce();
    void Glide();
    void EndGlide();
    void Land();
    void FitCapsuleToBody();

    /// The speed at take-off, in metres per second.
    float m_StartForce = 0.0f;
    /// When the last jump ended, in game time.
    double m_LandTime = -1.0;
    ClipRef m_LaunchClip;
    ClipRef m_GlideClip;
    ClipRef m_LandClip;
    Subscription m_FoundGround;
};

} // namespace Quarro
