#pragma once

#include "client/players/items/ItemInfo.h"
#include "engine/async/Task.h"
#include "engine/base/Service.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quarro::Items {

/// The catalogue of items, filled once while the game loads. Make it after the definitions, which it points into.
class ItemsData : public Service<ItemsData> {
public:
    /// The loading step. Fails on a missing file or key, and on the name of a group that does not exist.
    static Task<void> Load();

    /// Null for an id that the catalogue lacks.
    static const ItemInfo* Info(std::string_view id);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Task<void> LoadAnimationGroups();
    Task<void> LoadSoundGroups();
    void AddWeapon(const std::string& id, const Fields& entry);

    ByName<ItemAnimationGroup> m_AnimationGroups;
    ByName<ItemSoundGroup> m_SoundGroups;
    ByName<std::unique_ptr<ItemInfo>> m_Info;
};

} // namespace Quarro::Items
