/*
 * Holds what local and remote players share: the weapon model in the hand, the seat in a vehicle,
 * the waters touched and the calls into the character's abilities. The character comes and goes
 * while the player stays, so methods that need it test Controller() first and otherwise do nothing
 * or give a neutral answer. A change of the active weapon travels from m_Items through the
 * subscription made in OnAwake to UpdateWeapon, which replaces the model. OnDisable drops what
 * belonged to the body before the next spawn.
 */
#include "client/players/Player.h"

#include "client/core/helpers/F.h"
#include "client/players/abilities/Aiming.h"
#include "client/players/abilities/AnimationPlayback.h"
#include "client/players/abilities/TakeDamage.h"
#include "client/players/abilities/drive/Drive.h"
#include "client/players/items/WeaponConvertTable.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "client/players/weapons/Weapon.h"
#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/parts/VehicleSeat.h"
#include "client/world/definitions/BaseDefinition.h"
#include "client/world/water/WaterArea.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Players {
namespace {

// Gives an object under the hand in either case. Without a prefab it is an empty one with the
// weapon's id as its name, so UpdateWeapon can add its component without a special case.
SceneObject& MakeWeaponModel(const Items::WeaponInfo& weapon, SceneObject& hand)
{
    const std::shared_ptr<Template> model = weapon.Model->GetPrefabAsset();
    if (!model) {
        Log::Warning("The weapon {} has no model", weapon.ID);
        return SceneObject::Create(weapon.ID, &hand);
    }

    SceneObject& object = model->Instantiate(hand.Position(), hand.Rotation(), &hand);
    object.SetName(weapon.ID);
    return object;
}

} // namespace

void Player::OnAwake()
{
    // The weapon passed in is ignored because UpdateWeapon asks m_Items itself, which lets it be
    // called at other times too.
    m_ActiveWeaponChange = m_Items.OnActiveWeaponChange.Subscribe([this](const Items::WeaponInfo*) { UpdateWeapon(); });
}

std::uint8_t Player::WeaponID() const
{
    const Items::WeaponInfo* weapon = m_Items.ActiveWeapon();
    if (!weapon)
        return 0;

    const std::optional<int> index = Items::WeaponConvertTable::ToIndex(weapon->ID);
    // The exchange remembers the weapon, so repeated calls log once until another unnumbered
    // weapon takes its place. For A, A, B, A the warning comes at the first, third and fourth
    // call.
    if (!index && std::exchange(m_WarnedOfWeapon, weapon) != weapon)
        Log::Warning("The protocol has no number for the weapon {}", weapon->ID);
    return static_cast<std::uint8_t>(index.value_or(0));
}

void Player::UpdateWeapon()
{
    const Items::WeaponInfo* weapon = m_Items.ActiveWeapon();
    // Weapons are compared by the address of their info, so a repeated notice for the same one
    // keeps the model and its state.
    if (!Controller() || (m_Weapon && &m_Weapon->Info() == weapon))
        return;

    // The handle is emptied before the object is destroyed, so Weapon() already gives null to
    // whatever asks meanwhile. The class name is qualified because the method Weapon() hides it
    // here.
    if (const Quarro::Weapon* old = std::exchange(m_Weapon, nullptr).Get())
        old->Object().Destroy();

    SceneObject* hand = Controller()->BoneTransform(Bone::RightHand);
    if (weapon && weapon->Model && hand) {
        m_Weapon = &MakeWeaponModel(*weapon, *hand).AddComponent<Quarro::Weapon>();
        // The handle is set by now, so code reached from Initialize can already find the weapon
        // through the player.
        m_Weapon->Initialize(*weapon, *this);
    }
}

Weapon* Player::Weapon() const
{
    return m_Weapon.Get();
}

bool Player::UseInstantHitWeapon() const
{
    return m_Weapon && m_Weapon->Info().WeaponType == Items::WeaponUseType::InstantHit;
}

bool Player::UseCamera() const
{
    return m_Weapon && m_Weapon->Info().WeaponType == Items::WeaponUseType::Camera;
}

bool Player::AllowedRecentering() const
{
    // Without a character nobody can be aiming, so recentering is allowed.
    return !Controller() || !Controller()->IsAbilityTypeActive<Aiming>();
}

void Player::SetNetworkUpdateStatus(bool status)
{
    m_NetworkUpdate = status;
    // A remote player stores no new records while the status is off, so the last received speed
    // could otherwise carry the body on.
    if (!status && Controller())
        Controller()->Movement()->SetVelocity({});
}

Vehicles::Controllers::BaseVehicle* Player::Vehicle() const
{
    return m_Vehicle.Get();
}

void Player::SetVehicle(Vehicles::Controllers::BaseVehicle* vehicle)
{
    m_Vehicle = vehicle;
}

Vehicles::VehicleSeat* Player::DriveSeat() const
{
    return Controller() ? Controller()->GetAbility<Drive>()->SelectedSeat() : nullptr;
}

std::uint8_t Player::DriveSeatIndex() const
{
    const Vehicles::VehicleSeat* seat = DriveSeat();
    return seat ? seat->Index() : 0;
}

void Player::PutInVehicle(std::uint16_t vehicleID, std::uint8_t seat)
{
    if (!Controller())
        return;
    ResetPositionChange();
    Controller()->GetAbility<Drive>()->PutInVehicle(vehicleID, seat);
}

void Player::RemoveFromVehicle(bool immediate)
{
    // Each on-foot record asks, so the few active abilities are looked at before the whole list.
    if (!Controller() || !Controller()->IsAbilityTypeActive<Drive>())
        return;
    Drive* drive = Controller()->GetAbility<Drive>();
    if (!drive || !drive->IsActive())
        return;
    // The immediate way ends the ability here. The other only files a request, so the player may
    // still be in the vehicle when this returns.
    if (immediate)
        drive->StopAbility();
    else
        drive->RequestToExitVehicle();
}

Subscription Player::SubscribeCharacterDestroyed(std::function<void()> handler)
{
    return OnCharacterDestroyed.Subscribe([handler = std::move(handler)](Entities::Actor&) { handler(); });
}

void Player::OnWaitedVehicle(int id)
{
    // Only the awaited id ends the wait: while 7 is awaited, a notice for 5 changes nothing.
    if (m_WaitingVehicle == id)
        m_WaitingVehicle.reset();
}

std::vector<WaterArea*> Player::ActiveWaterObjects() const
{
    std::vector<WaterArea*> waters;
    for (const Handle<WaterArea>& water : m_ActiveWaterObjects) {
        // Handles of destroyed waters are passed over, so the caller gets no null pointers.
        if (water)
            waters.push_back(water.Get());
    }
    return waters;
}

void Player::OnWaterEnter(WaterArea& waterObject)
{
    // Clearing out dead handles here keeps the list from growing with waters that were destroyed
    // around the player. Entering the same water twice still leaves one entry, which a single exit
    // removes.
    std::erase(m_ActiveWaterObjects, nullptr);
    F::AddIfNotPresent(m_ActiveWaterObjects, &waterObject);
}

void Player::OnWaterExit(WaterArea& waterObject)
{
    std::erase(m_ActiveWaterObjects, Handle<WaterArea>(&waterObject));
}

bool Player::TouchesWaterWith(const Collider& collider) const
{
    return &collider.Object() == &Object();
}

void Player::Damage(Player* fromPlayer, Collider* collider)
{
    // A hit without an attacker is ignored, since the ability takes a reference to one.
    if (fromPlayer && Controller())
        Controller()->GetAbility<TakeDamage>()->OnTakeDamage(*fromPlayer, collider);
}

Task<void> Player::SetPosition(Vec3 position, bool findHeight)
{
    if (Character* character = Controller())
        character->StopAbility<AnimationPlayback>();
    // The exit has to be immediate: after a mere request the player could still be seated while
    // the base class moves the body.
    RemoveFromVehicle(true);
    return Actor::SetPosition(position, findHeight);
}

void Player::OnDisable()
{
    Actor::OnDisable();

    // None of this may reach the next spawn, but what the server hung on a body that never came waits for the next.
    m_Weapon.Reset();
    m_AttachedObjects.ForgetWorn();
    m_ActiveWaterObjects.clear();
    // A player deactivated halfway into a vehicle may have left this off. A remote one would then
    // ignore its records after the next spawn.
    m_NetworkUpdate = true;
}

} // namespace Quarro::Players
