/*
 * Chooses and plays the body's reaction to a hit. OnTakeDamage describes the hit by the attacker's
 * weapon, the bone struck and the side it came from, and PlayAnimation turns that into a clip on
 * the upper-body or the main layer. The end of that clip stops the ability.
 */
#include "client/players/abilities/TakeDamage.h"

#include "client/players/Player.h"
#include "client/players/abilities/Fire.h"
#include "client/players/abilities/Melee.h"
#include "client/players/abilities/Moving.h"
#include "client/players/items/ItemInfo.h"
#include "client/players/rig/Character.h"
#include "client/players/weapons/HitBox.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

/// The attacker's share of a reaction.
HitReaction DescribeAttack(const Players::Player& attacker)
{
    const Items::WeaponInfo* weapon = attacker.Items().ActiveWeapon();
    const Character* rig = attacker.Controller();
    // Anyone without a weapon or a rig counts as shoving. The ability lookups below rely on this
    // check.
    if (!weapon || !rig)
        return {.Kind = Attack::Shove};
    if (weapon->WeaponType == Items::WeaponUseType::Camera)
        return {.Kind = Attack::Photo};
    // The attacker's state is read as it is during this call, so a firearm counts as a shove only
    // while its owner is in the butt kick.
    if (weapon->WeaponType == Items::WeaponUseType::InstantHit)
        return {.Kind = rig->GetAbility<Fire>()->State() == FireState::ButtKick ? Attack::Shove : Attack::Shot};

    const Melee& melee = *rig->GetAbility<Melee>();
    if (melee.IsAttackingOnMove())
        return {.Kind = Attack::Shove};
    const Items::ItemAnimation* hit = weapon->GetAnimationInfo("Hit", melee.AnimationIndex());
    // A weapon without a matching "Hit" entry still strikes, only with no clip of its own.
    return {.Kind = Attack::Strike, .StrikeClip = hit ? std::optional(hit->AssetPath) : std::nullopt};
}

} // namespace

TakeDamage::TakeDamage()
    : Ability({.DefaultStartType = AbilityStartType::Manual,
               .DefaultStopType = AbilityStopType::Manual,
               .DefaultUseRootMotionPosition = AbilityBoolOverride::True,
               .DefaultUseRootMotionRotation = AbilityBoolOverride::True})
{}

void TakeDamage::OnTakeDamage(const Players::Player& playerWhoDamaged, const Collider* collider)
{
    m_Reaction = DescribeAttack(playerWhoDamaged);
    // The reaction was built anew above, so a hit without a hit box keeps the default and not the
    // bone of the previous hit.
    if (const BodyHitBox* hitBox = collider ? collider->Object().GetComponent<BodyHitBox>() : nullptr)
        m_Reaction.Struck = hitBox->Bone;
    m_Reaction.Side =
        HitReaction::GetSide(Object().Forward(), playerWhoDamaged.Object().Position() - Object().Position());
    // A hit during a reaction swaps the clip without passing CanStartAbility. Otherwise a refused
    // start leaves the reaction unplayed.
    if (IsActive())
        PlayAnimation();
    else
        StartAbility();
}

bool TakeDamage::CanStartAbility()
{
    return Owner().IsAbilityTypeActive<Moving>();
}

void TakeDamage::AbilityStopped(bool /*force*/)
{
    m_AnimationState.reset();
    FadeOut(Owner().UpperBodyLayer());
}

void TakeDamage::PlayAnimation()
{
    const std::optional<std::string> name = m_Reaction.GetAnimationName();
    // Loading blocks, so the clip is ready to play on this very call. A reaction without a name
    // gives a null clip.
    const ClipRef clip =
        name ? Assets::Load<AnimationClip>("Assets/Animations/" + *name + ".anim").GetBlocking() : nullptr;

    // The end of an earlier reaction on the other layer must not cut this one short.
    if (m_AnimationState)
        m_AnimationState->ClearEvents();
    // Otherwise an earlier upper-body reaction would go on playing over the full-body one.
    if (!m_Reaction.IsUpperBody())
        FadeOut(Owner().UpperBodyLayer());
    AnimationLayer& layer = m_Reaction.IsUpperBody() ? Owner().UpperBodyLayer() : Owner().MainLayer();
    m_AnimationState = Play(layer, clip, DefaultFade, PlayFrom::Start);
    StopAtClipTime(m_AnimationState);
}

} // namespace Quarro
