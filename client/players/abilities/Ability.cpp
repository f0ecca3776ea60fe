/*
 * Supplies what the character's abilities have in common: start and stop requests, root motion,
 * movement by input, gravity, and steps tied to the time of a clip. Requests go to the character;
 * Begin and End then open and close a run. Clip events hold that run weakly, so a step left over
 * from an ended run does nothing. Move works through the character's mover, while Update moves the
 * object itself when the mover is not running.
 */
#include "client/players/abilities/Ability.h"

#include "client/players/abilities/AbilityList.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "engine/animation/Animator.h"
#include "engine/async/Time.h"
#include "engine/input/InputAction.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>
#include <utility>

namespace Quarro {

namespace {

/// Metres per second, when input moves the character without root motion.
constexpr float MoveSpeed = 5.0f;
constexpr float DragForceOnGround = 10.0f;

} // namespace

void Ability::Enable(bool enabled)
{
    // The flag changes before the forced stop, so code that runs during the stop already finds the
    // ability disabled.
    m_Enabled = enabled;
    if (!enabled)
        StopAbility(true);
    SetEnabled(enabled);
}

bool Ability::StartAbility()
{
    return Owner().TryStartAbility(this);
}

bool Ability::StopAbility(bool force)
{
    return Owner().TryStopAbility(this, force);
}

void Ability::Update()
{
    const Animator* animator = Owner().ModelAnimator();
    // With a running mover, UpdatePosition and UpdateRotation apply the root motion; doing it here
    // too would count it twice.
    if (Owner().IsMoverRunning() || !animator)
        return;
    // Setting a pose teleports the body, so one that stands still is left alone.
    if (Owner().UseRootMotionPosition && animator->DeltaPosition() != Vec3(0.0f))
        Object().SetPosition(Object().Position() + animator->DeltaPosition());
    // Multiplied on the right, the change turns the body about its own axes rather than the
    // world's.
    if (Owner().UseRootMotionRotation && animator->DeltaRotation() != Quat())
        Object().SetRotation(Object().Rotation() * animator->DeltaRotation());
}

void Ability::UpdatePosition(float /*deltaTime*/)
{
    // Root motion takes precedence over input. Input counts for the local player alone and scales
    // the speed by its length: 0.5 gives 2.5 metres per second.
    if (Owner().UseRootMotionPosition)
        Mover().AddOneUpdateForce(Mover().ConstrainVectorToPlane(Owner().RootMotionDeltaPosition()));
    else if (UsePositionInput && IsLocalPlayer())
        Mover().AddOneUpdateForce(Object().Forward() * glm::length(Owner().MovementDirection) * MoveSpeed);
}

void Ability::UpdateRotation(float deltaTime)
{
    if (Owner().UseRootMotionRotation)
        Mover().SetRotation(Mover().Rotation() * Owner().RootMotionDeltaRotation());
    else if (UseRotationInput && IsLocalPlayer())
        Mover().RotateTowards(Owner().MovementDirection, RotationSpeed * deltaTime);
}

void Ability::ApplyGravity()
{
    Mover().SetVelocity(Mover().Velocity() + Axis::Down * Math::Gravity * Time::Delta());
}

float Ability::GetDragForce() const
{
    return Mover().IsOnGround() ? DragForceOnGround : 0.0f;
}

bool Ability::IsLocalPlayer() const
{
    return Owner().IsLocal();
}

SceneObject& Ability::Object() const
{
    return Owner().Object();
}

// Throws where Movement() gives null, so only code for characters with a mover may come here.
// Update stays clear of it and works on the object.
ICharacterMovement& Ability::Mover() const
{
    ICharacterMovement* mover = Owner().Movement();
    if (!mover)
        throw std::logic_error("A character with simple movement has no mover");
    return *mover;
}

StateRef Ability::Play(const ClipRef& clip, float fadeSeconds, PlayFrom from)
{
    return Play(Owner().MainLayer(), clip, fadeSeconds, from);
}

StateRef Ability::Play(AnimationLayer& layer, const ClipRef& clip, float fadeSeconds, PlayFrom from)
{
    StateRef state;
    // Starting a clip can drop the ability's previous one. The wrapper marks that as its own
    // doing, so it is not taken for a lost clip.
    ChangeOwnClip([&] { state = layer.Play(clip, fadeSeconds, from); });
    return state;
}

StateRef Ability::Play(StateRef blend, float fadeSeconds)
{
    ChangeOwnClip([&] { Owner().MainLayer().Play(blend, fadeSeconds); });
    return blend;
}

void Ability::FadeOut(AnimationLayer& layer, float fadeSeconds)
{
    ChangeOwnClip([&] { layer.FadeOut(fadeSeconds); });
}

// Runs a step when the clip reaches the given time, provided that the run which asked for it is
// still on. Outside a run the request is ignored.
void Ability::OnClipTime(const StateRef& state, float normalizedTime, std::function<void()> step)
{
    if (!m_Run)
        return;
    // With no state there is no clip to wait for, so the step runs at once and the ability does
    // not hang.
    if (!state) {
        step();
        return;
    }
    // The event can outlive the run. A restart makes a new Run, so events of the earlier one stay
    // expired instead of acting on the new one.
    const std::weak_ptr<Run> weakRun = m_Run;
    const auto onReached = [weakRun, step = std::move(step)] {
        if (!weakRun.expired())
            step();
    };
    const auto onDropped = [weakRun] {
        // Losing the clip counts only if something other than the ability's own Play or FadeOut
        // dropped it.
        if (const auto run = weakRun.lock(); run && !run->IsChangingOwnClip)
            run->HasLostClip = true;
    };
    state->AddEvent(normalizedTime, onReached, onDropped);
}

void Ability::StopAtClipTime(const StateRef& state, float normalizedTime)
{
    OnClipTime(state, normalizedTime, [this] { StopAbility(); });
}

void Ability::SetStartType(AbilityStartType type)
{
    m_StartType = type;
    // Before the ability belongs to a list there is nobody to tell, and the type is just stored.
    if (m_List)
        m_List->NoteStartType(*this);
}

void Ability::Initialize(Character& character, int index)
{
    m_Character = &character;
    m_Index = index;
    m_Defaults.SetDefaultValues(*this);
    // Input belongs to the local player; on other characters these abilities are started and
    // stopped by code.
    if (IsLocalPlayer())
        ListenToInput();
}

void Ability::ListenToInput()
{
    InputActions starting;
    if (m_StartType == AbilityStartType::ButtonDown)
        StartInputRegistration(starting);
    for (InputAction* action : starting)
        m_Input.push_back(action->OnPerformed.Subscribe([this](const InputAction&) { StartAbility(); }));

    InputActions stopping;
    if (StopType == AbilityStopType::ButtonDown)
        StopInputRegistration(stopping);
    for (InputAction* action : stopping)
        m_Input.push_back(action->OnPerformed.Subscribe([this](const InputAction&) { StopAbility(); }));
}

void Ability::Begin()
{
    // The run must exist before AbilityStarted, as OnClipTime ignores steps that are registered
    // without one.
    m_Run = std::make_shared<Run>();
    m_Defaults.SetDefaultValues(*this);
    AbilityStarted();
}

void Ability::End(bool force)
{
    // Dropped first, so that steps still pending cannot fire while AbilityStopped cleans up.
    m_Run.reset();
    AbilityStopped(force);
}

void Ability::Move(float deltaTime)
{
    // Drag is for the local player, since a remote one's speed comes from records. On the ground a
    // step of 0.02 seconds keeps 1 - 10 * 0.02 = 0.8 of the velocity; in the air all of it stays.
    if (IsLocalPlayer())
        Mover().SetVelocity(Mover().Velocity() * (1.0f - GetDragForce() * deltaTime));
    // The flag is shared through the character, so the first ability that wants to move it does so
    // and later ones stand back. The ability's own wish is tested first; otherwise one that does
    // not want to would claim the turn.
    if (IsUpdatePosition() && !std::exchange(Owner().IsPositionUpdated, true))
        UpdatePosition(deltaTime);
    if (IsUpdateRotation() && !std::exchange(Owner().IsRotationUpdated, true))
        UpdateRotation(deltaTime);
    if (UseGravity)
        ApplyGravity();
}

void Ability::ChangeOwnClip(const std::function<void()>& change)
{
    if (m_Run)
        m_Run->IsChangingOwnClip = true;
    change();
    // Tested again because the change may have ended the run.
    if (m_Run)
        m_Run->IsChangingOwnClip = false;
}

} // namespace Quarro
