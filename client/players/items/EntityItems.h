#pragma once

#include "client/players/items/ItemInfo.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace Quarro::Players {

enum class FindWeaponSlotDirection { Next, Previous };

/// One player's inventory. The clips, sounds and model of an item stay loaded while it is held or in hand.
/// Slot 0 holds the fist whenever it holds nothing else. Main thread only.
class EntityItems {
public:
    /// The highest slot number.
    static constexpr std::uint8_t MaxWeaponSlots = 12;

    EntityItems();
    ~EntityItems();
    EntityItems(const EntityItems&) = delete;
    EntityItems& operator=(const EntityItems&) = delete;

    /// Raised whenever a weapon is put in hand, even the one that is there.
    Event<const Items::WeaponInfo*> OnActiveWeaponChange;
    /// Raised with the slot of a weapon that was added or removed.
    Event<std::uint8_t> OnWeaponsChanged;

    /// It stays in hand when it is used up. Null only with a catalogue that has no fist.
    const Items::WeaponInfo* ActiveWeapon() const { return m_ActiveWeapon; }
    void SetActiveWeapon(std::string_view id);
    const std::map<std::uint8_t, const Items::WeaponInfo*>& WeaponSlots() const { return m_WeaponSlots; }
    /// What is in slot 0. Null only with a catalogue that has no fist.
    const Items::WeaponInfo* Fist() const { return m_WeaponSlots.contains(0) ? m_WeaponSlots.at(0) : nullptr; }

    /// Adds, or with a count below 1 removes. A weapon replaces the one in its slot and goes into the hand.
    void Add(std::string_view id, int count);
    void Add(const Items::ItemInfo& info, int count);
    /// All but the fist.
    void RemoveWeapons();

    int Count(const Items::ItemInfo& info) const;
    int Count(std::string_view id) const;
    bool Has(std::string_view id) const { return Count(id) > 0; }

    void NextWeapon() { SelectNearestUsableWeaponSlot(FindWeaponSlotDirection::Next); }
    void PreviousWeapon() { SelectNearestUsableWeaponSlot(FindWeaponSlotDirection::Previous); }
    void SelectNearestUsableWeaponSlot(FindWeaponSlotDirection direction);

private:
    struct Holding {
        const Items::ItemInfo* Item;
        int Count;
    };

    void GiveWeapon(const Items::WeaponInfo& weapon, int count);
    void ChangeCount(const Items::ItemInfo& info, int change);
    void Drop(const Items::ItemInfo& info);

    void UpdateReferences();
    static void AddReferences(const Items::ItemInfo& info);
    static void RemoveReferences(const Items::ItemInfo& info);

    std::vector<Holding> m_List; ///< In the order they came; every count is at least 1.
    std::map<std::uint8_t, const Items::WeaponInfo*> m_WeaponSlots;
    const Items::WeaponInfo* m_ActiveWeapon = nullptr;
    std::vector<const Items::ItemInfo*> m_Referenced;
};

} // namespace Quarro::Players
