/*
 * Plays a clip when the capsule on a toe meets the ground. OnCreate prepares the audio source and
 * the trigger, whose enter and exit events run Touch and Leave. Those two share m_Ground, the one
 * collider that counts as stood on: while it is set, further contacts stay silent.
 */
#include "client/players/rig/FootstepSound.h"

#include "client/audio/AudioManager.h"
#include "client/players/movement/KinematicCharacterMovement.h"
#include "client/players/rig/Character.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace Quarro {

namespace {

constexpr float Volume = 0.4f;
constexpr float MinDistance = 1.0f;
constexpr float MaxDistance = 25.0f;

constexpr Vec3 SoleCenter(0.02f, 0.02f, 0.0f);
constexpr float SoleLength = 0.3f;
constexpr float SoleRadius = 0.05f;
constexpr LayerMask GroundLayers = LayerMask::Of(Layer::Default, Layer::Vehicle, Layer::VehicleMesh);

} // namespace

void FootstepSound::AddToToes(const Character& character)
{
    if (SceneObject* toe = character.BoneTransform(Bone::LeftToe))
        toe->AddComponent<FootstepSound>("Assets/Sounds/Ped/Left Footsteps.wav");
    if (SceneObject* toe = character.BoneTransform(Bone::RightToe))
        toe->AddComponent<FootstepSound>("Assets/Sounds/Ped/Right Footsteps.wav");
}

FootstepSound::FootstepSound(std::string_view clipAddress) : m_Clip(Assets::Load<AudioClip>(clipAddress)) {}

void FootstepSound::OnCreate()
{
    m_Movement = Object().GetComponentInParents<KinematicCharacterMovement>();
    m_Source = &AudioManager::CreateAudioSource(Object(), MinDistance, MaxDistance);
    m_Source->Volume = Volume;

    CapsuleCollider& sole = Object().AddComponent<CapsuleCollider>();
    sole.SetTrigger(true);
    sole.SetDirection(CapsuleAxis::X);
    sole.SetHeight(SoleLength);
    sole.SetRadius(SoleRadius);
    sole.SetCenter(SoleCenter);
    m_Trigger.push_back(sole.OnTriggerEnter.Subscribe([this](Collider& other) { Touch(other); }));
    m_Trigger.push_back(sole.OnTriggerExit.Subscribe([this](Collider& other) { Leave(other); }));
}

void FootstepSound::Touch(Collider& other)
{
    const bool isGround = !other.IsTrigger() && GroundLayers.Contains(other.Object().GetLayer());
    // A foot across two colliders sounds once, since the second contact finds m_Ground taken. A
    // contact made while the character is not grounded is dropped for good: only another enter
    // event can sound the step.
    if (m_Ground || !isGround || !m_Movement || !m_Movement->IsGrounded())
        return;
    m_Ground = &other;
    m_Source->SetClip(m_Clip.Get());
    m_Source->Play();
}

void FootstepSound::Leave(Collider& other)
{
    // Leaving a collider that was touched in passing must not free the ground, or the next contact
    // would sound a step with the foot still down.
    if (m_Ground.Get() == &other)
        m_Ground.Reset();
}

} // namespace Quarro
