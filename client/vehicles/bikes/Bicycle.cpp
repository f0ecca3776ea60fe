#include "client/vehicles/bikes/Bicycle.h"

#include "client/core/input/MainControls.h"
#include "client/vehicles/parts/NamedParts.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "engine/assets/Assets.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::Vehicles::Controllers {
namespace {

constexpr float PedallingLeanShare = 0.5f;
constexpr float PedallingThrottle = 0.1f;
/// The crank turns one degree in each step for so many km/h.
constexpr float SpeedPerCrankDegree = 10.0f;

constexpr float SpringLength = 0.2f;
/// Newtons per metre for each kilogram that a wheel carries.
constexpr float SpringRate = 250.0f;

/// Metres per second, and one more for each second that the button was held, up to three.
constexpr float HopSpeed = 3.0f;
constexpr float LongestWindUp = 3.0f;

constexpr float HearingDistance = 50.0f;
// The rolling sound grows until the first speed and rises until the second, in km/h.
constexpr float FullVolumeSpeed = 10.0f;
constexpr float FullPitchSpeed = 90.0f;
constexpr float FullVolume = 0.6f;
constexpr float StandingPitch = 0.5f;

} // namespace

void Bicycle::OnCreate()
{
    Bike::OnCreate();
    for (WheelPhysics* wheel : Physics().Wheels)
        wheel->IsUpdateVisualPosition = false;
    Physics().AeroDownforce = 0.0f;
    m_PhysicsHooks.push_back(Physics().OnUpdateMainThread.Subscribe([this] { TurnPedals(); }));
    Start(LoadSound());
}

void Bicycle::ParseComponents(NamedParts& parts)
{
    Bike::ParseComponents(parts);
    SceneObject* forks = parts.Require("forks_front");
    m_PedalsMain = parts.Require("chainset");
    m_LeftPedal = parts.Require("pedal_l");
    m_RightPedal = parts.Require("pedal_r");

    if (forks && m_FrontWheel && !forks->IsUnder(*m_FrontWheel->VisualTransform))
        m_FrontWheel->VisualTransform->SetParent(forks->Parent());
    CreateHandlebars({parts.Require("handlebars"), forks}, Physics(), SteeringAxis());
}

Routine Bicycle::LoadSound()
{
    m_Sound = &CreateAudioSource(SceneObject::Create("Sound", &Object()), HearingDistance, nullptr);
    m_Sound->SetClip(co_await Assets::Load<AudioClip>("Assets/Sounds/Vehicle/Bicycle/Rolling.wav").Loaded());
    m_Sound->Play();
}

void Bicycle::OnHandlingsUpdate()
{
    Bike::OnHandlingsUpdate();
    for (WheelPhysics* wheel : Physics().Wheels) {
        const float force = wheel->SprungMass() * SpringRate * Handling().SuspensionForceLevel;
        const float damper = force * Handling().SuspensionDampingLevel;
        wheel->ChangeSpring(SpringLength, 0.0f, force, damper);
        // The wheels are drawn rigid, so the spring must carry the weight with them exactly where the model has them.
        wheel->ChangeSpring(SpringLength, wheel->Spring().TargetPosition * SpringLength, force, damper);
    }
    Physics().UpdateWheelsForceDistance();
}

void Bicycle::OnDriverChanged()
{
    m_JumpButton.clear();
    if (!IsDrivenByLocalPlayer())
        return;

    InputAction& jump = MainControls::Get().Vehicle().Jump();
    m_JumpButton.push_back(jump.OnPerformed.Subscribe([this](const InputAction&) { m_JumpPressedTime = Time::Now(); }));
    m_JumpButton.push_back(jump.OnCanceled.Subscribe([this](const InputAction&) { OnJumpReleased(); }));
}

void Bicycle::OnJumpReleased() const
{
    if (!Physics().IsGrounded())
        return;

    const float windUp = Math::Clamp(static_cast<float>(Time::Now() - m_JumpPressedTime), 0.0f, LongestWindUp);
    Body().AddForce(Object().Up() * (HopSpeed + windUp), ForceMode::VelocityChange);
}

bool Bicycle::CanPedal() const
{
    return std::abs(LeanAngle() / MaxLeanAngle) < PedallingLeanShare;
}

void Bicycle::UpdateMainThread()
{
    Bike::UpdateMainThread();
    if (m_RearWheel)
        m_RearWheel->CanDrive = CanPedal();

    const float speed = std::abs(Physics().Speed());
    m_Sound->Volume = Math::SmoothStep(0.0f, FullVolume, speed / FullVolumeSpeed);
    m_Sound->Pitch = Math::SmoothStep(StandingPitch, 1.0f, speed / FullPitchSpeed);
}

void Bicycle::TurnPedals()
{
    if (Physics().ThrottleInput <= PedallingThrottle || !CanPedal())
        return;

    m_PedalsDegrees = Math::Repeat(m_PedalsDegrees + Physics().Speed() / SpeedPerCrankDegree, 360.0f);
    if (m_PedalsMain)
        m_PedalsMain->SetLocalEulerAngles({m_PedalsDegrees, 0.0f, 0.0f});
    // Each pedal turns back by as much, and so stays level.
    for (const Handle<SceneObject>& pedal : {m_LeftPedal, m_RightPedal}) {
        if (pedal)
            pedal->SetLocalEulerAngles({-m_PedalsDegrees, 0.0f, 0.0f});
    }
}

} // namespace Quarro::Vehicles::Controllers
