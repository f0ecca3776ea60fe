/*
 * Decides which trigger contacts are blows and deals their damage. ListenForContacts subscribes to
 * the triggers of the object, asks IsActive at each contact and calls OnHit if it agrees. OnHit
 * marks the ability as having hit, plays a sound and damages the struck actor. It uses the player
 * and the controller unchecked, so it may only run after IsActive has returned true.
 */
#include "client/players/weapons/HitBox.h"

#include "client/players/Player.h"
#include "client/players/abilities/Fire.h"
#include "client/players/abilities/Melee.h"
#include "client/players/rig/Character.h"
#include "client/players/rig/LayerManager.h"
#include "client/players/weapons/ItemSounds.h"
#include "client/players/weapons/Weapon.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

constexpr float FistHitVolume = 1.0f;
constexpr float WeaponHitVolume = 0.7f;
/// The left hand strikes the combo's steps before this one.
constexpr int RightHandStep = 2;

void DamageOwnerOf(Collider& collider, Players::Player& attacker)
{
    // Scenery has no actor above it, so it is struck without damage.
    if (auto* victim = collider.Object().GetComponentInParents<Entities::Actor>())
        victim->Damage(&attacker, &collider);
}

} // namespace

void HitBox::ListenForContacts()
{
    for (Collider* trigger : Object().GetComponents<Collider>()) {
        m_Contacts.push_back(trigger->OnTriggerEnter.Subscribe([this](Collider& other) {
            // Meeting a melee weapon's box is no blow, for a fist either. Activity is asked only
            // on entry: an overlap that began before the blow became active does not count later.
            if (!other.Object().GetComponent<MeleeHitBox>() && IsActive())
                OnHit(other);
        }));
    }
}

void HandsHitBox::OnCreate()
{
    m_Player = Object().GetComponentInParents<Players::Player>();
    if (m_Player)
        ListenForContacts();
}

bool HandsHitBox::IsActive() const
{
    const Character* character = m_Player ? m_Player->Controller() : nullptr;
    if (!character)
        return false;
    // Decided before the weapon is looked at, so the forearm depends on the Fire ability alone.
    if (Bone == Quarro::Bone::RightLowerArm)
        return character->GetAbility<Fire>()->CanHit();

    const Items::WeaponInfo* weapon = m_Player->Items().ActiveWeapon();
    const Melee& melee = *character->GetAbility<Melee>();
    if (!weapon || weapon->Slot != 0 || !melee.CanHit())
        return false;
    // On the spot, animation index 1 makes the left hand active and index 2 the right. On the move
    // it is the right hand at every index.
    const bool isRightHanded = melee.IsAttackingOnMove() || melee.AnimationIndex() == RightHandStep;
    return Bone == (isRightHanded ? Quarro::Bone::RightHand : Quarro::Bone::LeftHand);
}

void HandsHitBox::OnHit(Collider& other)
{
    const Character& character = *m_Player->Controller();
    if (Bone == Quarro::Bone::RightLowerArm)
        character.GetAbility<Fire>()->HasBeenHit = true;
    else
        character.GetAbility<Melee>()->HasBeenHit = true;

    if (const Items::WeaponInfo* fist = m_Player->Items().Fist())
        ItemSounds::Play(ItemSounds::Pick(*fist, "Hit"), Object(), FistHitVolume);
    DamageOwnerOf(other, *m_Player);
}

void MeleeHitBox::OnCreate()
{
    m_Player = Object().GetComponentInParents<Players::Player>();
    // Shares the layer with body boxes, so Weapon's TypeOf tells the two apart by this component.
    Object().SetLayer(LayerManager::HitBoxLayer);
    ListenForContacts();
}

bool MeleeHitBox::IsActive() const
{
    return m_Player && m_Player->Controller() && m_Player->Controller()->GetAbility<Melee>()->CanHit();
}

void MeleeHitBox::OnHit(Collider& other)
{
    m_Player->Controller()->GetAbility<Melee>()->HasBeenHit = true;
    if (const Weapon* weapon = m_Player->Weapon())
        weapon->PlaySound("Hit", WeaponHitVolume);
    DamageOwnerOf(other, *m_Player);
}

} // namespace Quarro
