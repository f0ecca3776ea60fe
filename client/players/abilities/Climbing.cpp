/*
 * Finds a ledge with two shape casts, slides the character to a point below its edge, then lets
 * clips carry it over. CanStartAbility stores the ledge that AbilityStarted turns into a remaining
 * offset and turn, and the position and rotation updates use these up. After that a low ledge goes
 * directly to StandUp, while a high one waits for PullUp, which leads there too. Collisions,
 * ground constraint and platform are changed for the climb and put back when it stops.
 */
#include "client/players/abilities/Climbing.h"

#include "client/core/Game.h"
#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Jump.h"
#include "client/players/abilities/Swim.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/world/clips/CommonClips.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Quarro {

namespace {

// The probes, in metres above the feet.
constexpr float MinHeight = 0.65f;
constexpr float ProbeHeight = 2.25f;
constexpr float MaxDistanceToFindLedge = 1.0f;
constexpr float FrontProbeRadius = 0.2625f;
constexpr float TopProbeHalfSize = 0.3f;
/// How far from square the face and the top may meet, in degrees.
constexpr float SquareTolerance = 35.0f;
/// The room needed above the head while hanging, and above the ledge.
constexpr Vec2 RoomToHang(2.16f, 3.0f);
constexpr Vec2 RoomToStand(1.0f, 2.35f);

// From the take-off height to the ledge.
constexpr float LowestLedge = -2.0f;
constexpr float HighLedge = 2.5f;

// The hanging point.
constexpr float HangingDistance = 0.2f;
constexpr float HangingDepth = 2.1f;
constexpr float LowLedgeLift = 1.2f;
constexpr float SlideSpeed = 10.0f;
constexpr float TurnSpeed = 500.0f;
constexpr float SlideTolerance = 0.01f;

// Normalised times of the clips that go over the edge.
constexpr float RootMotionTime = 0.25f;
constexpr float StandGravityTime = 0.9f;

} // namespace

// Root motion and gravity begin switched off because the slide sets the position itself.
// FollowRootMotion and ReturnToGravity bring them in later, at set times of the clips.
Climbing::Climbing()
    : Ability({.DefaultStartType = AbilityStartType::Automatic,
               .DefaultStopType = AbilityStopType::Manual,
               .DefaultUseRootMotionPosition = AbilityBoolOverride::False,
               .DefaultUseRootMotionRotation = AbilityBoolOverride::False,
               .DefaultUseGravity = AbilityBoolOverride::False,
               .DefaultUsePositionInput = false,
               .DefaultUseRotationInput = false})
{}

void Climbing::Start()
{
    m_IdleClip = CommonClips::LoadNow("ped/climb_idle");
    m_StandClip = CommonClips::LoadNow("ped/climb_stand");
    m_ClimbOverClip = CommonClips::LoadNow("ped/climb_jumpB");
    m_PullClip = CommonClips::LoadNow("ped/climb_pull");
}

bool Climbing::CanStartAbility()
{
    // The flag is cleared when a climb or a fall stops, so it has to be set again before the next
    // climb.
    if (Mover().IsOnWalkableGround() || !Owner().IsClimbAvailable)
        return false;
    if (const Swim* swim = Owner().GetAbility<Swim>(); swim->IsActive() && swim->State() != SwimState::Jump)
        return false;
    const std::optional<Ledge> ledge = FindLedge();
    if (!ledge)
        return false;
    // Stored before the checks below, since HeightAboveTakeOff reads it. A refused ledge is simply
    // overwritten by the next attempt.
    m_Ledge = *ledge;
    return HeightAboveTakeOff() >= LowestLedge && HasRoom(Object().Position(), RoomToHang) &&
           HasRoom(m_Ledge.Top.Point, RoomToStand);
}

void Climbing::AbilityStarted()
{
    const Vec3 normal = m_Ledge.Front.Normal;
    // A ledge 2.4 above the take-off height is Low and one at exactly 2.5 is High.
    m_Type = HeightAboveTakeOff() < HighLedge ? Type::Low : Type::High;
    Vec3 hangingPoint = m_Ledge.Front.Point + normal * HangingDistance;
    // Only the height comes from the top surface; the rest comes from the wall. With the top at
    // 5.0 the feet go to 2.9 for a high ledge and to 4.1 for a low one.
    hangingPoint.y = m_Ledge.Top.Point.y - HangingDepth + (m_Type == Type::Low ? LowLedgeLift : 0.0f);
    m_PositionOffset = hangingPoint - Owner().Body().Position();
    // The normal points away from the wall, so half a turn is added to face it. A normal of (0, 0,
    // -1) gives 180 + 180 = 360, which is heading 0, towards +Z.
    const float facingWall = std::atan2(normal.x, normal.z) * Math::RadiansToDegrees + 180.0f;
    // Measured from the wanted heading to the present one, which is why UpdateRotation applies it
    // with a minus sign. DeltaAngle takes the short way round, so 360 against 10 leaves 10.
    m_RotationOffset = Math::DeltaAngle(facingWall, Math::ToEuler(Mover().Rotation()).y);

    m_MovingToStartPosition = true;
    m_IsHanging = m_Type == Type::High;
    Mover().SetVelocity(Vec3(0.0f));
    Mover().SetCollisionsResponse(false);
    // At a low wall the ground is near enough to hold the character down.
    Mover().SetConstrainToGround(false);
    Mover().SetPlatform(m_Ledge.Top.Target->Body());
    BlockPositionUpdate(true);
    if (m_IsHanging)
        Play(m_IdleClip);
}

void Climbing::Update()
{
    if (IsLocalPlayer())
        ReadKeys();
    // Letting go comes first, so it wins when both keys are down, and it works during the slide as
    // well.
    if (Owner().Keys[PadKeys::KEY_SECONDARY_ATTACK]) {
        StopAbility();
        return;
    }
    // PullUp clears m_IsHanging, so a key that stays set can't restart the pull.
    if (m_IsHanging && Owner().Keys[PadKeys::KEY_JUMP])
        PullUp();

    const bool hasArrived =
        glm::length(m_PositionOffset) < SlideTolerance && std::abs(m_RotationOffset) < SlideTolerance;
    // Arrival needs both the slide and the turn to be finished. For a high ledge it only hands
    // movement back to the base class, and the character keeps hanging.
    if (IsActive() && m_MovingToStartPosition && hasArrived) {
        m_MovingToStartPosition = false;
        if (m_Type == Type::Low)
            StandUp(DefaultFade);
    }
}

void Climbing::UpdatePosition(float deltaTime)
{
    if (!m_MovingToStartPosition) {
        Ability::UpdatePosition(deltaTime);
        return;
    }
    // At 10 a second, a 0.02 s step covers at most 0.2, so an offset of 0.5 is used up in steps of
    // 0.2, 0.2 and 0.1. Dividing by the step time below turns each one into a velocity.
    const Vec3 slide = Math::ClampLength(m_PositionOffset, SlideSpeed * deltaTime);
    m_PositionOffset -= slide;
    Mover().AddOneUpdateForce(slide / deltaTime);
}

void Climbing::UpdateRotation(float deltaTime)
{
    if (!m_MovingToStartPosition) {
        Ability::UpdateRotation(deltaTime);
        return;
    }
    // With 90 degrees left and a step of 0.02 s, this turns by 10 and leaves 80.
    const float turn = Math::MoveTowards(0.0f, m_RotationOffset, TurnSpeed * deltaTime);
    m_RotationOffset -= turn;
    Mover().SetRotation(Math::AngleAxis(-turn, Axis::Up) * Mover().Rotation());
}

void Climbing::AbilityStopped(bool /*force*/)
{
    // Runs however the climb ends, so letting go before ReturnToGravity was reached still restores
    // the ground constraint and collisions.
    BlockPositionUpdate(false);
    Owner().IsClimbAvailable = false;
    Mover().SetPlatform(nullptr);
    Mover().SetCollisionsResponse(true);
    Mover().SetConstrainToGround(true);
}

Physics::Filter Climbing::Climbable() const
{
    return {.Layers = LayerMask::Of(Layer::Default), .HitTriggers = false, .IgnoredBody = &Owner().Body()};
}

std::optional<Climbing::Ledge> Climbing::FindLedge() const
{
    const Vec3 feet = Object().Position();
    // The radius is taken off at both ends, so the capsule spans exactly 0.65 to 2.9 above the
    // feet.
    const Physics::Capsule reach{feet + Axis::Up * (MinHeight + FrontProbeRadius),
                                 feet + Axis::Up * (MinHeight + ProbeHeight - FrontProbeRadius), FrontProbeRadius};
    const std::optional<RayHit> front = Physics::Cast(reach, Object().Forward(), MaxDistanceToFindLedge, Climbable());
    if (!front)
        return std::nullopt;

    // The box starts with its underside 2.9 above the feet and sweeps down 2.25, so it finds tops
    // between 0.65 and 2.9, directly over the place where the wall was hit.
    const Vec3 above(front->Point.x, feet.y + MinHeight + ProbeHeight + TopProbeHalfSize, front->Point.z);
    const std::optional<RayHit> top =
        Physics::Cast(Physics::Box{above, Vec3(TopProbeHalfSize)}, Axis::Down, ProbeHeight, Climbable());
    // The normals may be 55 to 125 degrees apart. Against an upright wall, a top that slopes 30
    // degrees towards or away from it passes and one that slopes 40 is refused.
    if (!top || std::abs(Math::Angle(front->Normal, top->Normal) - 90.0f) > SquareTolerance)
        return std::nullopt;
    return Ledge{*front, *top};
}

bool Climbing::HasRoom(Vec3 feet, Vec2 heights) const
{
    // The heights are those of the end centres, so the space tested reaches a further radius above
    // and below them.
    const Physics::Capsule room{feet + Axis::Up * heights.x, feet + Axis::Up * heights.y, Character::DefaultRadius};
    return Physics::Overlap(room, Climbable()).empty();
}

float Climbing::HeightAboveTakeOff() const
{
    return m_Ledge.Top.Point.y - Owner().GetAbility<Jump>()->StartHeight;
}

void Climbing::BlockPositionUpdate(bool block)
{
    constexpr const char* Reason = "Climbing";
    // The cast gives null for anyone but a remote player, and then nothing is blocked. The named
    // reason lets the erase leave other entries alone.
    auto* remote = dynamic_cast<Players::RemotePlayer*>(Owner().Player());
    if (remote && block)
        remote->BlockPositionUpdate.insert(Reason);
    else if (remote)
        remote->BlockPositionUpdate.erase(Reason);
}

void Climbing::ReadKeys()
{
    // Only ever sets the keys, so a value that is already true is kept.
    Owner().Keys[PadKeys::KEY_JUMP] |= Game::Controls().OnFoot().Jump().WasPressedThisFrame();
    Owner().Keys[PadKeys::KEY_SECONDARY_ATTACK] |= Game::Input().GetButtonDown("Secondary Attack");
}

void Climbing::PullUp()
{
    m_IsHanging = false;
    FollowRootMotion();
    // StandUp follows with no fade, so it takes over directly from the end of the pull.
    OnClipTime(Play(m_PullClip, 0.0f, PlayFrom::Start), 1.0f, [this] { StandUp(0.0f); });
}

void Climbing::StandUp(float fadeSeconds)
{
    const bool canStand = HasGroundBeyondEdge();
    const StateRef state = Play(canStand ? m_StandClip : m_ClimbOverClip, fadeSeconds, PlayFrom::Start);
    // Root motion waits for a quarter of the clip. Standing up gets gravity back at 0.9, but going
    // over the edge only at the end, as there is no ground close below.
    OnClipTime(state, RootMotionTime, [this] { FollowRootMotion(); });
    OnClipTime(state, canStand ? StandGravityTime : 1.0f, [this] { ReturnToGravity(); });
    StopAtClipTime(state);
}

bool Climbing::HasGroundBeyondEdge() const
{
    constexpr float Above = 1.0f;
    constexpr float Depth = 1.5f;
    // The ray starts 1.0 above the ledge, two body radii further in, and reaches 0.5 below it. A
    // floor 0.3 lower than the edge therefore counts as ground, and one 0.8 lower does not.
    const Vec3 origin = m_Ledge.Top.Point + Axis::Up * Above + Object().Forward() * (2.0f * Mover().Capsule().Radius());
    return Physics::CastRay(origin, Axis::Down, Depth, {.HitTriggers = false, .IgnoredBody = &Owner().Body()})
        .has_value();
}

void Climbing::FollowRootMotion()
{
    Owner().UseRootMotionPosition = true;
    Owner().UseRootMotionRotation = true;
}

void Climbing::ReturnToGravity()
{
    UseGravity = true;
    Mover().SetConstrainToGround(true);
}

} // namespace Quarro
