/*
 * Loads a named clip, then plays it on the upper body or on the main layer until it ends, loops or
 * freezes. Which of the two it is becomes known only once the clip has loaded, so the other
 * abilities are dealt with in two stages: at the start, and again just before a whole-body clip
 * plays. Stopping cancels a load that is still under way.
 */
#include "client/players/abilities/AnimationPlayback.h"

#include "client/players/Player.h"
#include "client/players/abilities/Death.h"
#include "client/players/abilities/Moving.h"
#include "client/players/animations/Animations.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/world/clips/CommonClips.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

#include <utility>
#include <vector>

namespace Quarro {

AnimationPlayback::AnimationPlayback()
    : Ability({.DefaultStartType = AbilityStartType::Manual, .DefaultStopType = AbilityStopType::Manual})
{}

bool AnimationPlayback::CanStartAbility()
{
    // A character without a player passes the vehicle test.
    const Players::Player* player = Owner().Player();
    return !(player && player->InVehicle()) && !Owner().IsAbilityTypeActive<Death>();
}

bool AnimationPlayback::ShouldStopActiveAbility(const Ability& activeAbility) const
{
    // Moving survives the start, since an upper-body clip plays over it. StopOthers ends it later
    // for a whole-body clip.
    return !activeAbility.Is<Moving>();
}

void AnimationPlayback::AbilityStarted()
{
    m_Loading.Start(LoadAndPlay());
}

void AnimationPlayback::Update()
{
    // A frozen clip has no event left by which to learn that another ability has taken its place.
    if (m_State && !m_State->IsActive())
        StopAbility();
    else
        Ability::Update();
}

void AnimationPlayback::UpdatePosition(float deltaTime)
{
    if (IsUpperBody()) {
        Ability::UpdatePosition(deltaTime);
        return;
    }

    const Vec3 velocity = Mover().ConstrainVectorToPlane(Owner().RootMotionDeltaPosition());
    const Vec3 locked = velocity * Vec3(Params.LockX, Params.LockY, Params.LockX);
    // The locked share of the root motion shifts the model instead of the mover, so the clip still
    // shows it while the character stays put. AbilityStopped moves the model back to its origin.
    Mover().AddOneUpdateForce(velocity - locked);
    if (const Animator* model = Owner().ModelAnimator(); model && m_State)
        model->Object().SetPosition(model->Object().Position() + locked * deltaTime);
}

void AnimationPlayback::AbilityStopped(bool /*force*/)
{
    m_Loading.StopAll();
    if (const Animator* model = Owner().ModelAnimator())
        model->Object().SetLocalPosition(Vec3(0.0f));
    // The layer keeps the clip loaded until it has faded out.
    if (const StateRef state = std::exchange(m_State, nullptr); state && state->IsActive())
        FadeOut(*state->Layer());
}

Routine AnimationPlayback::LoadAndPlay()
{
    const ClipRef clip = co_await Assets::Load<AnimationClip>(CommonClips::AddressOf(Params.Name)).Loaded();
    if (!clip) {
        StopAbility();
        co_return;
    }

    // Set before anything plays, because IsUpperBody decides both whether the others stop and
    // which layer is used.
    Flags = Animations::Params(Params.Name);
    if (!IsUpperBody())
        StopOthers();
    m_State = Play(IsUpperBody() ? Owner().UpperBodyLayer() : Owner().MainLayer(), clip, DefaultFade, PlayFrom::Start);
    m_State->SetSpeed(1.0f);
    OnClipTime(m_State, 1.0f, [this] { ReachEnd(); });
}

void AnimationPlayback::StopOthers()
{
    // Goes through a copy, as stopping an ability can change the active list.
    for (Ability* other : std::vector(Owner().ActiveAbilities())) {
        if (other != this)
            other->StopAbility();
    }
}

void AnimationPlayback::ReachEnd()
{
    if (Params.Loop) {
        // The end event is kept, so each pass can rewind the clip again.
        m_State->SetNormalizedTime(0.0f);
        return;
    }
    m_State->ClearEvents();
    if (Params.Freeze)
        m_State->SetSpeed(0.0f);
    else
        StopAbility();
}

} // namespace Quarro
