/*
 * Holds what all model definitions share: a counted hold on the prefab and the choice of its
 * address. A derived Parse is expected to fill in the name, category and qualities before it calls
 * SetPrefabAssetPath, which reads all three.
 */
#include "client/world/definitions/BaseDefinition.h"

#include "client/core/helpers/AssetCatalogEx.h"
#include "client/core/helpers/Utils.h"
#include "client/core/settings/Settings.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quarro::Definitions {

void BaseDefinition::AddReference()
{
    // Only the step from 0 to 1 starts a load; later references share its handle.
    if (m_References++ == 0)
        m_AssetHandle = Assets::Load<Template>(PrefabAssetPath);
}

void BaseDefinition::RemoveReference()
{
    // The first test keeps a surplus call from taking the count below 0.
    if (m_References > 0 && --m_References == 0)
        m_AssetHandle.Release();
}

std::shared_ptr<Template> BaseDefinition::GetPrefabAsset() const
{
    return AssetCatalogEx::GetHandleResult(m_AssetHandle);
}

void BaseDefinition::ParseQualities(const Fields& item)
{
    for (const Fields& quality : item.List("qualities"))
        Qualities.push_back(quality.As<std::string>());
}

void BaseDefinition::SetPrefabAssetPath(std::string_view beforeQuality, std::string_view afterQuality)
{
    const auto addressIn = [&](std::string_view qualityFolder) {
        return fmt::format("Assets/Prefabs/{}{}{}{}/{}.prefab", Category, beforeQuality, qualityFolder, afterQuality,
                           Name);
    };
    const auto addressOfQuality = [&](std::string_view quality) {
        // The slash belongs to the folder, so a model without qualities gets no doubled slash in
        // its address.
        return addressIn(fmt::format("/{} Quality", quality));
    };

    PrefabAssetPath = Qualities.empty() ? addressIn({}) : addressOfQuality(GetPrefabQuality(addressOfQuality));
}

std::string BaseDefinition::GetPrefabQuality(const std::function<std::string(std::string_view)>& addressOfQuality) const
{
    constexpr int BestQuality = 1;
    // Tries the chosen quality, then higher indices up to 1. From 0, a model that exists only at
    // index 1 is found on the second pass; a setting above 1 tries nothing and gives "None".
    for (int index = Settings::ModelsQuality(); index <= BestQuality; ++index) {
        const auto name = std::ranges::find(Qualities, index, &Utils::ModelsQualityNameToIndex);
        if (name != Qualities.end() && !AssetCatalogEx::LoadResourceLocations(addressOfQuality(*name)).empty())
            return *name;
    }
    return "None";
}

} // namespace Quarro::Definitions
