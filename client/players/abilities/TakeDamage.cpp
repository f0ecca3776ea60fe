#include "client/players/abilities/TakeDamage.h"

#include "client/players/Player.h"
#include "client/players/abilities/Moving.h"
#include "client/players/items/ItemInfo.h"
#include "client/players/rig/Character.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

/// The attacker's share of a reaction.
HitReaction DescribeAttack(const Players::Player& attacker)
{
    const Items::WeaponInfo* weapon = attacker.Items().ActiveWeapon();
    if (!weapon)
        return {.Kind = Attack::Shove};
    if (weapon->WeaponType == Items::WeaponUseType::Camera)
        return {.Kind = Attack::Photo};
    if (weapon->WeaponType == Items::WeaponUseType::InstantHit)
        return {.Kind = Attack::Shot};

    const Items::ItemAnimation* hit = weapon->GetAnimationInfo("Hit");
    return {.Kind = Attack::Strike, .StrikeClip = hit ? std::optional(hit->AssetPath) : std::nullopt};
}

} // namespace

TakeDamage::TakeDamage()
    : Ability({.DefaultStartType = AbilityStartType::Manual,
               .DefaultStopType = AbilityStopType::Manual,
               .DefaultUseRootMotionPosition = AbilityBoolOverride::True,
               .DefaultUseRootMotionRotation = AbilityBoolOverride::True})
{}

void TakeDamage::OnTakeDamage(const Players::Player& playerWhoDamaged, const Collider* /*collider*/)
{
    m_Reaction = DescribeAttack(playerWhoDamaged);
    m_Reaction.Side =
        HitReaction::GetSide(Object().Forward(), playerWhoDamaged.Object().Position() - Object().Position());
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
    const ClipRef clip =
        name ? Assets::Load<AnimationClip>("Assets/Animations/" + *name + ".anim").GetBlocking() : nullptr;

    // The end of an earlier reaction on the other layer must not cut this one short.
    if (m_AnimationState)
        m_AnimationState->ClearEvents();
    if (!m_Reaction.IsUpperBody())
        FadeOut(Owner().UpperBodyLayer());
    AnimationLayer& layer = m_Reaction.IsUpperBody() ? Owner().UpperBodyLayer() : Owner().MainLayer();
    m_AnimationState = Play(layer, clip, DefaultFade, PlayFrom::Start);
    StopAtClipTime(m_AnimationState);
}

} // namespace Quarro
