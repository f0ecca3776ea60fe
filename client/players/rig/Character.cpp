/*
 * Builds a pedestrian's rig and drives it through frames and physics steps. Creation looks up the
 * player, the layers and the bones; `Setup` then adds abilities, body and mover, and has to run
 * before the first frame. In a step the abilities act on the mover, which then carries out the
 * motion: a simulated one before physics, so that the step uses its velocity, a kinematic one
 * after. Keys are packed into a word for sending and unpacked from a received one.
 */
#include "client/players/rig/Character.h"

#include "client/core/Game.h"
#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/players/Player.h"
#include "client/players/abilities/AbilitySets.h"
#include "client/players/movement/KinematicCharacterMovement.h"
#include "client/players/movement/SimpleCharacterMovement.h"
#include "client/players/rig/FootstepSound.h"
#include "client/players/rig/PedModelData.h"
#include "client/players/weapons/HitBoxLayout.h"
#include "client/world/definitions/PedDefinition.h"
#include "engine/animation/AnimationMixer.h"
#include "engine/animation/AvatarMask.h"
#include "engine/assets/Assets.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Quarro {

namespace {

constexpr std::array RequiredBones = {Bone::Head};
// A key's enum value is its bit in the 16-bit word, so this may not exceed 16.
constexpr int WordKeyCount = static_cast<int>(PadKeys::SIZE);

} // namespace

void Character::OnCreate()
{
    m_Player = Object().GetComponent<Players::Player>();
    m_IsLocal = m_Player && m_Player->IsLocal();
    m_IsRemote = m_Player && m_Player->IsRemote();
    m_Mixer = Object().GetComponent<AnimationMixer>();
    // Comes after the player flags, which `UpdateKeys` tests. `FindBones` comes last, since it may
    // disable the rig.
    ResetKeys();
    AddLayers();
    FindBones();
}

void Character::Setup()
{
    AddAbilities(m_Abilities, *this);
    // Has to exist before `AddMover`, because the simulated mover fetches it in its own
    // `OnCreate`.
    m_Body = &Object().AddComponent<RigidBody>();
    if (SimpleMovement)
        m_Body->SetKinematic(true);
    else
        AddMover();
    SetDefaultDimensions();
}

void Character::OnStart()
{
    if (m_KinematicMovement)
        FootstepSound::AddToToes(*this);
    AddHitBoxes(*this);
    m_Abilities.Start();
    if (m_Player)
        m_Player->UpdateWeapon();
    m_Started = true;
}

void Character::OnUpdate()
{
    if (m_IsLocal)
        UpdateKeys();
    m_Abilities.Update();
}

void Character::OnLateUpdate()
{
    m_Abilities.LateUpdate();
}

void Character::OnFixedUpdate()
{
    m_Abilities.FixedUpdate();
    if (m_SimpleMovement)
        Move();
}

void Character::OnAfterStep()
{
    if (m_SimpleMovement)
        m_SimpleMovement->LastFixedUpdate();
    else
        Move();
}

void Character::OnDisable()
{
    m_Abilities.CharacterDisabled();
}

Players::Player* Character::Player() const
{
    return m_Player.Get();
}

bool Character::IsFreezed() const
{
    return m_Player && m_Player->IsFreezed();
}

SceneObject* Character::BoneTransform(Bone bone) const
{
    // `LastBone` equals the array's size, and `at` would throw for it.
    return bone == Bone::LastBone ? nullptr : m_BoneTransforms.at(static_cast<std::size_t>(bone)).Get();
}

Animator* Character::ModelAnimator() const
{
    return m_Mixer->BoundAnimator();
}

RigidBody& Character::Body() const
{
    return *m_Body;
}

bool Character::IsMoverRunning() const
{
    return m_Movement && m_Movement->AsComponent().IsLive();
}

bool Character::IsMoving() const
{
    constexpr float SmallestSquaredInput = 0.001f;
    // Compares squares, so input counts from a length of about 0.032.
    return Math::LengthSquared(MovementDirection) > SmallestSquaredInput;
}

void Character::SetDefaultDimensions()
{
    if (m_Movement && IsEnabled())
        m_Movement->SetDimensions(DefaultRadius, StandingHeight, 0.0f);
}

Quat Character::GetTargetRotation(Vec3 position) const
{
    // Flattens the direction: a point 3 ahead and 4 up gives the same facing as one 3 ahead.
    return Math::LookRotation(Math::ProjectOnPlane(Math::Normalized(position - Object().Position()), Object().Up()));
}

void Character::OnAnimatorMove()
{
    const Animator* animator = ModelAnimator();
    if (!animator)
        return;
    // A velocity suits physics steps of another length than the frame: 0.1 m in 0.02 s is 5 m/s. A
    // frame of no length gives zero and avoids the division.
    m_RootMotionDeltaPosition = Time::Delta() > 0.0f ? animator->DeltaPosition() / Time::Delta() : Vec3(0.0f);
    m_RootMotionDeltaRotation = animator->DeltaRotation();
}

bool Character::TryStartAbility(Ability* ability, bool ignorePriority, bool ignoreCanStartCheck)
{
    return m_Abilities.TryStart(ability, ignorePriority, ignoreCanStartCheck);
}

std::uint16_t Character::GetKeys() const
{
    unsigned word = 0;
    for (int key = 0; key < WordKeyCount; ++key)
        word |= Keys[static_cast<PadKeys>(key)] ? 1u << key : 0u;
    // Reports a click that began and ended between two records. Reading does not clear it;
    // `ResetKeys` does.
    if (m_WasFirePressed)
        word |= 1u << static_cast<int>(PadKeys::KEY_FIRE);
    return static_cast<std::uint16_t>(word);
}

std::uint8_t Character::GetExtendedKeys()
{
    std::uint8_t code = 1;
    // The order gives the codes. With yes and no both down, the first call returns 1 and releases
    // yes alone; the next returns 2.
    for (const PadKeys key : {PadKeys::KEY_YES, PadKeys::KEY_NO, PadKeys::KEY_CTRL_BACK}) {
        if (std::exchange(Keys[key], false))
            return code;
        ++code;
    }
    return 0;
}

void Character::SetKeys(std::uint16_t keys)
{
    // Bit n stands for key n, so a word of 5 presses keys 0 and 2 and releases the others it
    // covers.
    for (int key = 0; key < WordKeyCount; ++key)
        Keys[static_cast<PadKeys>(key)] = (keys >> key & 1) != 0;

    KeysDown.clear();
    if (Keys[PadKeys::KEY_FIRE])
        KeysDown.push_back(PadKeys::KEY_FIRE);

    // With `IgnoreJump` set, words with jump down, down, up, down read as off, off, off, on: the
    // release ends the block.
    if (!Keys[PadKeys::KEY_JUMP])
        IgnoreJump = false;
    else if (IgnoreJump)
        Keys[PadKeys::KEY_JUMP] = false;
}

void Character::ResetKeys()
{
    // Clears first and reads again afterwards, so that a control still held is not lost.
    Keys = {};
    m_WasFirePressed = false;
    UpdateKeys();
}

void Character::UpdateKeys()
{
    // While a web page has the input, the keys keep their last state.
    if (!m_IsLocal || WebViewSystem::InputFocused())
        return;
    // In a vehicle the horn travels as the crouch key, and aiming and fire are not read.
    if (m_Player->InVehicle()) {
        Keys[PadKeys::KEY_CROUCH] = Game::Controls().Vehicle().Beep().IsPressed();
        return;
    }
    Keys[PadKeys::KEY_HANDBRAKE] = Game::Input().GetButton("Aiming");
    Keys[PadKeys::KEY_FIRE] = Game::Controls().Main().Fire().IsPressed();
    // Each frame overwrites the key, and a click may fall between two records.
    m_WasFirePressed = m_WasFirePressed || Keys[PadKeys::KEY_FIRE];
}

void Character::AddLayers()
{
    m_UpperBodyMask = Assets::Load<AvatarMask>("AvatarMask/UpperBody").GetBlocking();
    m_HandsMask = Assets::Load<AvatarMask>("AvatarMask/Hands").GetBlocking();
    m_MainLayer = &m_Mixer->AddLayer();
    m_UpperBodyLayer = &m_Mixer->AddLayer(m_UpperBodyMask.get());
    m_HandsLayer = &m_Mixer->AddLayer(m_HandsMask.get());
}

void Character::FindBones()
{
    // A model without this data leaves the bones empty, so the check below fails for the head.
    if (const auto* modelData = Object().GetComponentInTree<Data::PedModelData>()) {
        for (const Data::PedBoneData& bone : modelData->Bones)
            m_BoneTransforms.at(static_cast<std::size_t>(bone.Type)) = bone.Transform;
    }

    for (const Bone bone : RequiredBones) {
        if (BoneTransform(bone))
            continue;
        Game::SendWarning("Could not find a bone {} on {}", BoneNames.at(static_cast<std::size_t>(bone)),
                          m_ModelInfo->Name);
        // A remote player is dropped for a missing bone, which also ends the search; other
        // characters go on after the warning.
        if (m_IsRemote) {
            Pools::Players().Remove(m_Player->ID());
            SetEnabled(false);
            return;
        }
    }
}

void Character::AddMover()
{
    if (m_IsLocal) {
        m_KinematicMovement = &Object().AddComponent<KinematicCharacterMovement>();
        m_KinematicMovement->IsFreezed = IsFreezed();
        m_Movement = m_KinematicMovement;
    } else {
        m_SimpleMovement = &Object().AddComponent<SimpleCharacterMovement>();
        m_Movement = m_SimpleMovement;
    }
}

void Character::Move()
{
    if (!IsMoverRunning())
        return;
    UpdateDirection();
    // Freezing skips the abilities but not the mover, which still has to run to take up the zero
    // velocity.
    if (IsFreezed()) {
        m_Movement->SetVelocity(Vec3(0.0f));
    } else {
        // Cleared before the abilities move, so that the flags speak of this step and not of the
        // last.
        IsPositionUpdated = false;
        IsRotationUpdated = false;
        m_Abilities.Move(Time::FixedDelta());
    }

    if (m_KinematicMovement)
        m_KinematicMovement->Move(Time::FixedDelta());
    else
        m_SimpleMovement->MainUpdate();
}

} // namespace Quarro
