/*
 * Answers from the catalogues whether an address exists and which file it stands for; the list of
 * locations holds one path, or none when nothing is found.
 */
#include "client/core/helpers/AssetCatalogEx.h"

#include "engine/assets/Assets.h"

namespace Quarro::AssetCatalogEx {

std::vector<std::filesystem::path> LoadResourceLocations(std::string_view name)
{
    std::vector<std::filesystem::path> locations;
    if (std::optional<std::filesystem::path> file = Assets::Locate(name))
        locations.push_back(std::move(*file));
    return locations;
}

bool IsResourceExists(std::string_view name)
{
    return Assets::Exists(name);
}

} // namespace Quarro::AssetCatalogEx
