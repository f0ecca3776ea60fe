/*
 * Fills the item catalogue from three JSON files and serves lookups by id. Groups are read first,
 * then each weapon is built with direct pointers to the groups it names and to its model. Those
 * pointers rely on the maps keeping their elements in place, so groups must not be erased while
 * items exist.
 */
#include "client/players/items/ItemsData.h"

#include "client/core/helpers/F.h"
#include "client/core/tasks/MainThreadLoadBalance.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "engine/assets/JsonAsset.h"

namespace Quarro::Items {
namespace {

using MainThreadLoadBalance::LoadingFrameTime;

// In the order of WeaponUseType, because AddWeapon casts the index found here to that enum:
// "InstantHit" is at 1, which is WeaponUseType::InstantHit.
constexpr std::string_view UseTypeNames[] = {"Melee", "InstantHit", "Camera"};

template <class Groups>
auto* GroupNamedBy(Groups& groups, const Fields& name)
{
    const auto group = groups.find(name.As<std::string>());
    if (group == groups.end())
        throw AssetError("An item names the unknown group " + name.As<std::string>());
    // The address of a std::map element stays valid as more are added, so items can keep it.
    return &group->second;
}

} // namespace

Task<void> ItemsData::Load()
{
    ItemsData& self = Get();
    // Both kinds of group have to be complete before the weapons, since a name that isn't there
    // yet would throw.
    co_await self.LoadAnimationGroups();
    co_await self.LoadSoundGroups();

    const auto file = co_await Assets::Require<JsonAsset>("Assets/Data/Items.json");
    if (const std::optional<Fields> weapons = file->Root().Find("Weapons")) {
        co_await MainThreadLoadBalance::Update(LoadingFrameTime);
        for (const auto& [id, entry] : weapons->Members())
            self.AddWeapon(id, entry);
    }
}

const ItemInfo* ItemsData::Info(std::string_view id)
{
    const auto item = Get().m_Info.find(id);
    return item == Get().m_Info.end() ? nullptr : item->second.get();
}

Task<void> ItemsData::LoadAnimationGroups()
{
    const auto file = co_await Assets::Require<JsonAsset>("Assets/Data/ItemAnimationGroups.json");
    for (const auto& [name, entry] : file->Root().Members()) {
        co_await MainThreadLoadBalance::Update(LoadingFrameTime);
        // Built in place inside the map, so its address is already the final one.
        ItemAnimationGroup& group = m_AnimationGroups[name];
        group.Name = name;
        group.Load(entry);
    }
}

Task<void> ItemsData::LoadSoundGroups()
{
    const auto file = co_await Assets::Require<JsonAsset>("Assets/Data/ItemSoundGroups.json");
    for (const auto& [name, entry] : file->Root().Members()) {
        co_await MainThreadLoadBalance::Update(LoadingFrameTime);
        m_SoundGroups[name].Load(entry);
    }
}

void ItemsData::AddWeapon(const std::string& id, const Fields& entry)
{
    auto weapon = std::make_unique<WeaponInfo>();
    weapon->ID = id;
    weapon->Type = ItemType::Weapon;
    // Resolved before the type is checked, so an unknown sound group fails the whole load even for
    // a weapon that would be skipped.
    weapon->SoundGroup = GroupNamedBy(m_SoundGroups, entry.At("soundGroup"));

    const auto typeName = entry.Get<std::string>("type");
    const int useType = F::IndexOf(UseTypeNames, typeName);
    // An unknown type costs only this weapon: it is discarded and the load goes on.
    if (useType < 0) {
        Log::Warning("Unknown weapon type: {0}", typeName);
        return;
    }

    weapon->WeaponType = static_cast<WeaponUseType>(useType);
    weapon->Slot = entry.Get<std::uint8_t>("slot");
    weapon->UseAmmo = entry.Get<bool>("useAmmo");
    weapon->ShotDelay = entry.Get("shotDelay", 0.0f);
    for (const Fields& name : entry.At("animGroups").Elements())
        weapon->AnimationGroups.push_back(GroupNamedBy(m_AnimationGroups, name));
    if (entry.Has("model"))
        weapon->Model = Definitions::DefinitionDatabase::Get(entry.Get<int>("model"));
    // An id that is already in the catalogue keeps its first entry.
    m_Info.emplace(id, std::move(weapon));
}

} // namespace Quarro::Items
