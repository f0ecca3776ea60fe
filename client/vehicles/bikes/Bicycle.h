#pragma once

#include "client/vehicles/bikes/Bike.h"

namespace Quarro::Vehicles::Controllers {

/// A bike that is pedalled, and only while it is fairly upright. It hops when its rider lets go of the jump button.
class Bicycle final : public Bike {
public:
    /// How far round the crank is, 0 to 1.
    float GetPedalsAnimationTime() const { return m_PedalsDegrees / 360.0f; }

    void UpdateMainThread() override;
    void OnCreate() override;

private:
    void ParseComponents(NamedParts& parts) override;
    void OnHandlingsUpdate() override;
    void OnDriverChanged() override;

    Routine LoadSound();
    /// In a steeper lean the inner pedal would strike the ground.
    bool CanPedal() const;
    void TurnPedals();
    void OnJumpReleased() const;

    Handle<SceneObject> m_PedalsMain;
    Handle<SceneObject> m_LeftPedal;
    Handle<SceneObject> m_RightPedal;
    float m_PedalsDegrees = 0.0f;
    double m_JumpPressedTime = 0.0;
    Subscriptions m_JumpButton;
    Handle<AudioSource> m_Sound;
};

} // namespace Quarro::Vehicles::Controllers
