/*
 * Runs swimming as four states: at the surface, diving, under water and leaping out. FixedUpdate
 * samples the depths and the ground, and Update uses those samples to end the ability or change
 * state before it blends the strokes. UpdatePosition and UpdateRotation add buoyancy and pitch
 * according to the state. All changes of state go through SetSwimState, whether they come from
 * depth, from keys or from the events of the dive and jump clips.
 */
#include "client/players/abilities/Swim.h"

#include "client/core/input/MainControls.h"
#include "client/interface/camera/MainCamera.h"
#include "client/players/Player.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/Crouch.h"
#include "client/players/abilities/Jump.h"
#include "client/players/abilities/Melee.h"
#include "client/players/abilities/Reload.h"
#include "client/players/rig/Character.h"
#include "client/world/clips/CommonClips.h"
#include "client/world/water/SurfaceWaterDataProvider.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

// Depths of the root.
constexpr float OutOfWaterDepth = -0.75f;
// Less than MinUnderwaterSwimDepth on purpose: the 0.65 m between them keeps a swimmer near either
// limit from flipping between states. One who goes under at 2.1 m surfaces only above 1.35 m.
constexpr float SurfaceSwimDepth = 1.35f;
/// Also the room that a dive needs below the swimmer.
constexpr float MinUnderwaterSwimDepth = 2.0f;
/// The neck counts as under water only this far down, and as out of it only this far up.
constexpr float SurfaceHeightAdjustment = 0.075f;
/// Of a model that has no neck bone.
constexpr float UsualNeckHeight = 1.5f;

/// Ground is looked for this far below, and within the second distance it carries the swimmer.
constexpr float GroundReach = 0.024f;
constexpr float StandingGap = 0.03f;

/// Metres per second: for each metre that the neck is too deep, and of someone who keeps still under water.
constexpr float SurfaceBuoyancyAmount = 20.0f;
constexpr float UnderwaterBuoyancyAmount = 0.1f;
constexpr float DragForce = 5.0f;

/// Changes of velocity, made half-way through their clips.
constexpr float DiveForce = 10.0f;
constexpr float JumpForce = 5.0f;
constexpr float KickTime = 0.5f;
constexpr double RestAfterJumpSeconds = 0.25;

// The mixers' parameters.
constexpr float EasySpeed = 0.5f;
constexpr float FullSpeed = 1.0f;
/// From here on the body lies in the water.
constexpr float ProneSpeed = 0.25f;
constexpr float SprintPlayback = 1.5f;
/// The share of the way to the target speed that is covered per second.
constexpr float Responsiveness = 4.0f;
/// Degrees per second.
constexpr float PitchSpeed = 90.0f;

} // namespace

Swim::Swim()
    : Ability({.DefaultStartType = AbilityStartType::Automatic,
               .DefaultStopType = AbilityStopType::Manual,
               .DefaultUseRootMotionRotation = AbilityBoolOverride::False,
               .DefaultUseGravity = AbilityBoolOverride::False})
{}

void Swim::Start()
{
    // The positions match the targets that UpdateStroke sets, so a settled parameter plays one
    // clip unmixed, while 0.75 lies midway between the last two.
    m_SurfaceMixer->Add(CommonClips::LoadNow("swim/swim_tread"), 0.0f);
    m_SurfaceMixer->Add(CommonClips::LoadNow("swim/Swim_Breast"), EasySpeed);
    m_SurfaceMixer->Add(CommonClips::LoadNow("swim/Swim_craswl"), FullSpeed);
    m_UnderwaterMixer->Add(CommonClips::LoadNow("swim/Swim_Glide"), 0.0f);
    m_UnderwaterMixer->Add(CommonClips::LoadNow("swim/Swim_Under"), FullSpeed);
    m_DiveClip = CommonClips::LoadNow("swim/Swim_Dive_Under");
    m_JumpClip = CommonClips::LoadNow("swim/Swim_jumpout");
}

bool Swim::CanStartAbility()
{
    // The neck is measured afresh, because m_NeckDepth may date from an earlier swim. Starting
    // needs it 0.075 m under and wading out needs it 0.075 m clear, so small waves do not toggle
    // the ability.
    return IsInWater() && NeckDepth() > SurfaceHeightAdjustment;
}

bool Swim::ShouldStopActiveAbility(const Ability& activeAbility) const
{
    // Their gravity would drag the swimmer down.
    return activeAbility.Is<Crouch, Aiming, Melee, Reload>();
}

void Swim::AbilityStarted()
{
    // A remote player is placed by its sync records.
    Owner().UseRootMotionPosition = IsLocalPlayer();
    // Must come before the first Update, which would otherwise judge HasLeftWater() by the samples
    // of the last swim.
    UpdateDepth();
    Mover().SetConstrainToGround(false);
    m_Pitch = 0.0f;
    SetSwimState(SwimState::SurfaceSwim);
}

void Swim::AbilityStopped(bool /*force*/)
{
    // The capsule may still be lying along the body, so it is stood up again along with the return
    // to the ground.
    Mover().SetConstrainToGround(true);
    Mover().AdjustToGround();
    Mover().Capsule().SetDirection(CapsuleAxis::Y);
}

float Swim::GetDepth(const Vec3& point)
{
    using Brinecraft::Keelworks::WaterData::SurfaceWaterDataProvider;
    // Positive under water: a surface at 10 and a point at 8.5 give 1.5. Above the surface it is
    // negative.
    return SurfaceWaterDataProvider::Get().GetWaterHeightSingle(point) - point.y;
}

float Swim::NeckDepth() const
{
    const SceneObject* neck = Owner().BoneTransform(Bone::Neck);
    return GetDepth(neck ? neck->Position() : Object().TransformPoint(Axis::Up * UsualNeckHeight));
}

void Swim::UpdateDepth()
{
    m_Depth = GetDepth(Object().Position());
    m_NeckDepth = NeckDepth();
    m_GroundResult = Mover().FindGround(GroundReach);
}

bool Swim::IsInWater() const
{
    return !Owner().Player()->ActiveWaterObjects().empty();
}

bool Swim::HasLeftWater() const
{
    const bool isWading = m_NeckDepth < -SurfaceHeightAdjustment && m_GroundResult.IsWalkableGround();
    // Any one of three ends the swim: no water object, a root more than 0.75 m above the surface,
    // or a clear neck over walkable ground.
    return !IsInWater() || m_Depth < OutOfWaterDepth || isWading;
}

void Swim::SetSwimState(SwimState state)
{
    m_SwimState = state;
    // An end time left over from a leap would make Update force SurfaceSwim during a later state.
    m_JumpEndTime.reset();
    Owner().IsClimbAvailable = state == SwimState::Jump;
    switch (state) {
    case SwimState::SurfaceSwim:
        Play(m_SurfaceMixer);
        break;
    case SwimState::Dive:
        BeginDive();
        break;
    case SwimState::UnderwaterSwim:
        Play(m_UnderwaterMixer);
        m_TransitionToUnderwaterSwim = true;
        break;
    case SwimState::Jump:
        BeginJump();
        break;
    }
}

void Swim::BeginDive()
{
    // The state is kept because BuoyancyAmount reads how far the dive has come.
    m_DiveState = Play(m_DiveClip, DefaultFade, PlayFrom::Start);
    OnClipTime(m_DiveState, KickTime, [this] { Kick(-DiveForce, DiveForce); });
    OnClipTime(m_DiveState, 1.0f, [this] { SetSwimState(SwimState::UnderwaterSwim); });
}

void Swim::BeginJump()
{
    // A ledge is measured from the take-off. That of the last jump on land could put every quay out of reach.
    Owner().GetAbility<Jump>()->StartHeight = Object().Position().y;

    const StateRef leap = Play(m_JumpClip, DefaultFade, PlayFrom::Start);
    OnClipTime(leap, KickTime, [this] { Kick(JumpForce, JumpForce / 2.0f); });
    // The state stays Jump for another quarter of a second, during which a ledge can still be
    // caught. Update then returns to the surface stroke.
    OnClipTime(leap, 1.0f, [this] { m_JumpEndTime = Time::Now() + RestAfterJumpSeconds; });
}

void Swim::Kick(float up, float forward) const
{
    // A velocity change ignores mass, so the arguments are metres per second whatever the body
    // weighs.
    Mover().AddForce(Axis::Up * up + Object().Forward() * forward, ForceMode::VelocityChange);
}

void Swim::Update()
{
    if (HasLeftWater()) {
        StopAbility();
        return;
    }
    if (m_JumpEndTime && Time::Now() >= *m_JumpEndTime)
        SetSwimState(SwimState::SurfaceSwim);
    // Depth settles the state before the keys are looked at, so someone already too deep can
    // neither dive nor leap.
    FollowDepth();
    if (IsLocalPlayer())
        ReadKeys();

    const PadKeyStates& keys = Owner().Keys;
    if (m_SwimState == SwimState::SurfaceSwim && keys[PadKeys::KEY_FIRE] &&
        !Mover().FindGround(MinUnderwaterSwimDepth).HitGround)
        SetSwimState(SwimState::Dive);
    // Dive is tested first and wins when both keys are down. The clip is checked because it may
    // still be playing once the state is back at the surface, and a new leap must wait for it.
    if (m_SwimState == SwimState::SurfaceSwim && keys[PadKeys::KEY_JUMP] && !Owner().MainLayer().IsPlaying(m_JumpClip))
        SetSwimState(SwimState::Jump);
    if (m_SwimState != SwimState::Jump)
        UpdateStroke();
}

void Swim::FollowDepth()
{
    // This also cuts short a dive or a leap that gets deep before its clip ends.
    if (m_SwimState != SwimState::UnderwaterSwim && m_Depth > MinUnderwaterSwimDepth)
        SetSwimState(SwimState::UnderwaterSwim);

    // If a dive ends at 1.2 m, the flag holds the swimmer under; at 1.4 m it clears, and only
    // after that does rising past 1.35 m surface them.
    if (m_TransitionToUnderwaterSwim)
        m_TransitionToUnderwaterSwim = m_Depth < SurfaceSwimDepth;
    else if (m_SwimState == SwimState::UnderwaterSwim && m_Depth < SurfaceSwimDepth)
        SetSwimState(SwimState::SurfaceSwim);
}

void Swim::ReadKeys() const
{
    MainControls& controls = MainControls::Get();
    PadKeyStates& keys = Owner().Keys;
    // Merged in, so that a key already set stays set.
    keys[PadKeys::KEY_JUMP] |= controls.OnFoot().Jump().WasPressedThisFrame();
    keys[PadKeys::KEY_FIRE] |= controls.Main().Fire().WasPressedThisFrame();
    keys[PadKeys::KEY_SPRINT] |= controls.OnFoot().Sprint().IsPressed();
}

void Swim::UpdateStroke()
{
    const bool isAtSurface = m_SwimState == SwimState::SurfaceSwim;
    const bool isUnderwater = m_SwimState == SwimState::UnderwaterSwim;
    const bool isSprinting = Owner().IsMoving() && Owner().Keys[PadKeys::KEY_SPRINT];
    float targetSpeed = 0.0f;
    // The underwater mixer has no middle clip, so any movement there aims at full speed, and
    // sprinting shows as faster playback instead.
    if (Owner().IsMoving())
        targetSpeed = isSprinting || !isAtSurface ? FullSpeed : EasySpeed;

    // At the surface the blend decides rather than the keys, so the capsule tips when the body
    // visibly does. A dive leaves the blend alone, so the capsule keeps the direction it had.
    const bool isProne = isUnderwater || m_SurfaceMixer->Parameter() > ProneSpeed;
    Mover().Capsule().SetDirection(isProne ? CapsuleAxis::Z : CapsuleAxis::Y);

    const auto approach = [](float value, float target) {
        // Covers part of the remaining gap each frame: at 0.02 s that is 8%, so a rise from 0 to
        // 0.5 begins with 0.04.
        return Math::Lerp(value, target, Time::Delta() * Responsiveness);
    };
    if (isUnderwater) {
        m_UnderwaterMixer->SetParameter(approach(m_UnderwaterMixer->Parameter(), targetSpeed));
        m_UnderwaterMixer->SetSpeed(approach(m_UnderwaterMixer->Speed(), isSprinting ? SprintPlayback : 1.0f));
    } else if (isAtSurface) {
        m_SurfaceMixer->SetParameter(approach(m_SurfaceMixer->Parameter(), targetSpeed));
    }
}

void Swim::UpdatePosition(float deltaTime)
{
    Ability::UpdatePosition(deltaTime);
    // The force lasts for one update, so it has to be added again each time.
    Mover().AddOneUpdateForce(Axis::Up * BuoyancyAmount());
}

float Swim::BuoyancyAmount() const
{
    // Until the kick half-way through the clip, the diver still floats as at the surface. After
    // it, that lift would work against the dive.
    const bool isTippingOver =
        m_SwimState == SwimState::Dive && m_DiveState && m_DiveState->NormalizedTime() < KickTime;
    if (m_SwimState != SwimState::SurfaceSwim && !isTippingOver)
        return Owner().IsMoving() ? 0.0f : UnderwaterBuoyancyAmount;

    // Settles the neck 0.075 m under: at 0.175 m the result is 2 upwards, and at 0.025 m above the
    // surface it is 2 downwards.
    const float amount = (m_NeckDepth - SurfaceHeightAdjustment) * SurfaceBuoyancyAmount;
    const bool isStanding = m_GroundResult.IsWalkableGround() && m_GroundResult.Distance < StandingGap;
    // Someone standing is not pressed into the ground, but may still be lifted off it.
    return amount <= 0.0f && isStanding ? 0.0f : amount;
}

void Swim::UpdateRotation(float deltaTime)
{
    Ability::UpdateRotation(deltaTime);
    // At this rate a change of 45 degrees takes half a second.
    m_Pitch = Math::MoveTowardsAngle(m_Pitch, TargetPitch(), PitchSpeed * deltaTime);
    // Only the yaw is taken from the mover. The pitch has its own member, and roll is always zero.
    Mover().SetRotation(Math::FromEuler(m_Pitch, Math::ToEuler(Mover().Rotation()).y, 0.0f));
}

float Swim::TargetPitch() const
{
    // The camera and the stick belong to the local player, so everyone else is kept level.
    if (m_SwimState != SwimState::UnderwaterSwim || !IsLocalPlayer())
        return 0.0f;
    // Swimming towards a camera that looks down leads up.
    const bool isBacking = MainControls::Get().OnFoot().MoveY().ReadFloat() < 0.0f;
    return MainCamera::Get().VerticalAngle() * (isBacking ? -1.0f : 1.0f);
}

float Swim::GetDragForce() const
{
    return DragForce;
}

} // namespace Quarro
