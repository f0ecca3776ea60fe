/*
 * Keeps one player's inventory in two views that must agree: a list of holdings with their counts,
 * and a map from slot to weapon. Changes enter through Add, which either gives a weapon or adjusts
 * a count, then refreshes the references that keep item resources loaded, and last reports the
 * weapon's slot. A weapon that is given also goes through SetActiveWeapon, which refreshes the
 * references and raises its own event before Add finishes.
 */
#include "client/players/items/EntityItems.h"

#include "client/core/helpers/F.h"
#include "client/players/items/ItemsData.h"
#include "client/players/items/WeaponConvertTable.h"
#include "client/world/definitions/BaseDefinition.h"

#include <algorithm>
#include <limits>

namespace Quarro::Players {
namespace {

using Items::ItemInfo;
using Items::ItemsData;
using Items::WeaponInfo;

// Adds in 64 bits and clamps, so the largest int plus 1 stays the largest int instead of
// overflowing.
int SaturatingSum(int a, int b)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

const WeaponInfo* AsWeapon(const ItemInfo* info)
{
    return dynamic_cast<const WeaponInfo*>(info);
}

} // namespace

EntityItems::EntityItems()
{
    // Needs the catalogue to be filled already; without a fist in it, this logs a warning and slot
    // 0 stays empty.
    Add(Items::WeaponConvertTable::Fist, 1);
}

EntityItems::~EntityItems()
{
    // Walks m_Referenced and not m_List, because a used-up weapon still in hand is only in the
    // former.
    for (const ItemInfo* item : m_Referenced)
        RemoveReferences(*item);
}

void EntityItems::SetActiveWeapon(std::string_view id)
{
    // An unknown id or a plain item gives null here, which empties the hand.
    m_ActiveWeapon = AsWeapon(ItemsData::Info(id));
    UpdateReferences();
    OnActiveWeaponChange.Raise(m_ActiveWeapon);
}

void EntityItems::Add(std::string_view id, int count)
{
    if (const ItemInfo* info = ItemsData::Info(id))
        Add(*info, count);
    else
        Log::Warning("Not found weapon: {0}", id);
}

void EntityItems::Add(const ItemInfo& info, int count)
{
    const WeaponInfo* weapon = AsWeapon(&info);
    if (weapon && count > 0)
        GiveWeapon(*weapon, count);
    else
        ChangeCount(info, count);

    UpdateReferences();
    if (weapon)
        OnWeaponsChanged.Raise(weapon->Slot);
}

void EntityItems::GiveWeapon(const WeaponInfo& weapon, int count)
{
    if (const auto slot = m_WeaponSlots.find(weapon.Slot); slot != m_WeaponSlots.end()) {
        // The old count has to be read before Drop erases it. Giving 50 where 30 are held ends
        // with 80, or with 50 when UseAmmo is off. The same weapon given again takes this path
        // too.
        if (weapon.UseAmmo)
            count = SaturatingSum(count, Count(*slot->second));
        // Drop erases the entry that `slot` points to, so `slot` is dead afterwards. The weapon
        // passed in belongs to the catalogue and lives on.
        Drop(*slot->second);
        OnWeaponsChanged.Raise(weapon.Slot);
    }

    // Both views are filled before SetActiveWeapon, whose listeners may read them.
    m_List.push_back({&weapon, count});
    m_WeaponSlots[weapon.Slot] = &weapon;
    SetActiveWeapon(weapon.ID);
}

void EntityItems::ChangeCount(const ItemInfo& info, int change)
{
    const auto holding = std::ranges::find(m_List, &info, &Holding::Item);
    if (holding == m_List.end()) {
        // Add sends weapons with a positive count to GiveWeapon, so only plain items are appended
        // here and no slot needs filling.
        if (change > 0)
            m_List.push_back({&info, change});
        return;
    }

    holding->Count = SaturatingSum(holding->Count, change);
    // The fist can't be used up: taking 5 from 1 gives -4, which is raised back to 1.
    if (info.ID == Items::WeaponConvertTable::Fist)
        holding->Count = std::max(holding->Count, 1);
    if (holding->Count >= 1)
        return;

    Drop(info);
    // Emptying slot 0 brings back the fist, and this nested Add also puts it in hand, whatever was
    // there before.
    if (const WeaponInfo* weapon = AsWeapon(&info); weapon && weapon->Slot == 0)
        Add(Items::WeaponConvertTable::Fist, 1);
}

void EntityItems::Drop(const ItemInfo& info)
{
    // Leaves m_ActiveWeapon alone, so a weapon can stay in hand after it has left both views.
    std::erase_if(m_List, [&](const Holding& holding) { return holding.Item == &info; });
    if (const WeaponInfo* weapon = AsWeapon(&info))
        m_WeaponSlots.erase(weapon->Slot);
}

void EntityItems::RemoveWeapons()
{
    // Loops over a copy, since Add erases from m_List and may append the fist to it.
    for (const Holding& holding : std::vector(m_List)) {
        if (holding.Item->Type == Items::ItemType::Weapon && holding.Item->ID != Items::WeaponConvertTable::Fist)
            Add(*holding.Item, -Count(*holding.Item));
    }
}

int EntityItems::Count(const ItemInfo& info) const
{
    const auto holding = std::ranges::find(m_List, &info, &Holding::Item);
    return holding == m_List.end() ? 0 : holding->Count;
}

int EntityItems::Count(std::string_view id) const
{
    const ItemInfo* info = ItemsData::Info(id);
    return info ? Count(*info) : 0;
}

void EntityItems::SelectNearestUsableWeaponSlot(FindWeaponSlotDirection direction)
{
    constexpr int RingSize = MaxWeaponSlots + 1;
    // Going back one slot is adding 12 on a ring of 13: from slot 0 the steps reach 12, then 11.
    // The loop stops before it comes round to the starting slot, so with no other weapon nothing
    // changes.
    const int stride = direction == FindWeaponSlotDirection::Next ? 1 : RingSize - 1;
    const int start = m_ActiveWeapon ? m_ActiveWeapon->Slot : 0;
    for (int step = 1; step < RingSize; ++step) {
        const auto slot = m_WeaponSlots.find(static_cast<std::uint8_t>((start + step * stride) % RingSize));
        if (slot != m_WeaponSlots.end()) {
            SetActiveWeapon(slot->second->ID);
            return;
        }
    }
}

void EntityItems::UpdateReferences()
{
    std::vector<const ItemInfo*> needed;
    for (const Holding& holding : m_List)
        needed.push_back(holding.Item);
    if (m_ActiveWeapon)
        F::AddIfNotPresent(needed, m_ActiveWeapon);

    // Taking before dropping keeps what both lists share loaded.
    for (const ItemInfo* item : needed)
        AddReferences(*item);
    for (const ItemInfo* item : std::exchange(m_Referenced, needed))
        RemoveReferences(*item);
}

// Must mirror RemoveReferences exactly, or the counts drift and resources are dropped early or
// never.
void EntityItems::AddReferences(const ItemInfo& info)
{
    for (Items::ItemAnimationGroup* group : info.AnimationGroups)
        group->AddReference();
    if (info.SoundGroup)
        info.SoundGroup->AddReference();
    if (info.Model)
        info.Model->AddReference();
}

void EntityItems::RemoveReferences(const ItemInfo& info)
{
    for (Items::ItemAnimationGroup* group : info.AnimationGroups)
        group->RemoveReference();
    if (info.SoundGroup)
        info.SoundGroup->RemoveReference();
    if (info.Model)
        info.Model->RemoveReference();
}

} // namespace Quarro::Players
