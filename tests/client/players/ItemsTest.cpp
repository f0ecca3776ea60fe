/*
 * Loads a small catalogue of weapons and checks what an inventory keeps, replaces and holds in
 * hand. SetUp writes the JSON files and runs frames until they are loaded, so every test starts
 * with a ready catalogue. Each test then fills its own EntityItems, which look up weapons by ID.
 */
#include "client/players/items/EntityItems.h"
#include "client/players/items/ItemsData.h"
#include "engine/async/RoutineScope.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using Items::ItemsData;
using Items::ResourceGroupLoadingStatus;
using Players::EntityItems;

// Gives one entry of the weapons object. The doubled braces come out of the format as single ones,
// and useAmmo also chooses the animation group, gun or hand.
std::string Weapon(std::string_view id, int slot, bool useAmmo, std::string_view type = "Melee")
{
    return fmt::format(
        R"("{}": {{"soundGroup": "quiet", "type": "{}", "slot": {}, "useAmmo": {}, "animGroups": ["{}"]}})", id, type,
        slot, useAmmo, useAmmo ? "gun" : "hand");
}

class Inventory : public RuntimeFixture {
protected:
    void SetUp() override
    {
        m_Content.Add("Assets/Data/ItemSoundGroups.json", R"({"quiet": {}})");
        m_Content.Add("Assets/Data/ItemAnimationGroups.json", R"({"hand": {"animations": {}}, "gun": {"animations": {
            "Fire": ["gun/fire", {"path": "gun/kick", "startHitTime": 0.25}]}}})");
        // Slots are shared on purpose: Fist and BrassKnuckles have 0, Colt45 and Silenced have 2.
        // The type of Wand is unknown, so its entry is left out.
        m_Content.Add("Assets/Data/Items.json",
                      fmt::format(R"({{"Weapons": {{{}, {}, {}, {}, {}, {}}}}})", Weapon("Fist", 0, false),
                                  Weapon("Wand", 1, false, "Magic"), Weapon("BrassKnuckles", 0, false),
                                  Weapon("Colt45", 2, true), Weapon("Silenced", 2, true), Weapon("M4", 5, true)));

        RoutineScope loading;
        loading.Start(ItemsData::Load());
        ASSERT_TRUE(RunUntil([&] { return loading.IsIdle(); }));
    }

    static std::string InHand(const EntityItems& items) { return items.ActiveWeapon()->ID; }

    TestContent m_Content;
    ItemsData m_Catalogue;
};

TEST_F(Inventory, TheCatalogueSkipsOnlyTheEntryOfAnUnknownType)
{
    EXPECT_EQ(m_Log.Count("Unknown weapon type: Magic"), 1);
    EXPECT_FALSE(ItemsData::Info("Wand"));
    // The index picks from the Fire list: 0 is the plain path, 1 the entry with a hit time of
    // 0.25, and 2 lies past the end and gives nothing.
    EXPECT_EQ(ItemsData::Info("M4")->GetAnimationInfo("Fire", 1)->StartHitTime, 0.25f);
    EXPECT_FALSE(ItemsData::Info("M4")->GetAnimationInfo("Fire", 2));
}

TEST_F(Inventory, AWeaponReplacesTheOneInItsSlotAndInheritsTheAmmunition)
{
    EntityItems items;
    items.Add("Colt45", 20);
    // Takes over the 20 rounds of the Colt45 in the same slot: 20 + 50, and 10 more from the next
    // call, make 80.
    items.Add("Silenced", 50);
    items.Add("Silenced", 10);
    EXPECT_EQ(InHand(items), "Silenced");
    EXPECT_EQ(items.Count("Silenced"), 80);
    EXPECT_FALSE(items.Has("Colt45"));

    // The sum would overflow an int, so the count stops at INT_MAX.
    items.Add("Silenced", INT_MAX);
    EXPECT_EQ(items.Count("Silenced"), INT_MAX);
}

TEST_F(Inventory, TheFistLeavesOnlyWhileItIsReplaced)
{
    EntityItems items;
    // A negative amount takes items away, but the fist stays however large it is.
    items.Add("Fist", INT_MIN);
    EXPECT_TRUE(items.Has("Fist"));

    items.Add("BrassKnuckles", 1);
    EXPECT_FALSE(items.Has("Fist"));
    items.Add("M4", 30);
    items.RemoveWeapons();
    EXPECT_EQ(InHand(items), "Fist");
    EXPECT_EQ(items.WeaponSlots().size(), 1u);
}

TEST_F(Inventory, TheSlotsFormARing)
{
    EntityItems items;
    items.Add("M4", 1);
    items.Add("Colt45", 1);
    std::vector<std::string> seen;
    // The ring runs Fist, Colt45, M4 by slot. From the Colt45, the next is M4, then it wraps to
    // Fist, and going back wraps to M4 again.
    for (const auto step : {&EntityItems::NextWeapon, &EntityItems::NextWeapon, &EntityItems::PreviousWeapon}) {
        (items.*step)();
        seen.push_back(InHand(items));
    }
    EXPECT_THAT(seen, testing::ElementsAre("M4", "Fist", "M4"));
}

TEST_F(Inventory, ClipsStayLoadedExactlyWhileAnItemIsHeldOrInHand)
{
    const auto isLoaded = [] {
        return ItemsData::Info("M4")->AnimationGroups[0]->LoadingStatus() != ResourceGroupLoadingStatus::None;
    };

    EntityItems items;
    items.Add("M4", 1);
    items.Add("M4", 1);
    // This inventory is destroyed at once. It used the same gun group as the M4, and its end must
    // not unload the clips for the other.
    EntityItems().Add("Colt45", 1);
    // None is held any more, but the M4 is still in hand until the weapon is switched, and that
    // keeps its clips loaded.
    items.Add("M4", -2);
    EXPECT_TRUE(isLoaded());

    items.NextWeapon();
    EXPECT_FALSE(isLoaded());
}

} // namespace
} // namespace Quarro::Testing
