#pragma once

#include "engine/assets/AssetHandle.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

/// What the game asks of the asset store besides a plain load. The catalogues are in memory, so nothing here waits for
/// them. Main thread.
namespace Quarro::AssetCatalogEx {

/// The file that the catalogues give for an address, or none.
std::vector<std::filesystem::path> LoadResourceLocations(std::string_view name);

bool IsResourceExists(std::string_view name);

/// Blocks for the rest of the load. Null when it failed.
template <typename T>
std::shared_ptr<T> GetHandleResult(const AssetHandle<T>& handle)
{
    return handle.GetBlocking();
}

} // namespace Quarro::AssetCatalogEx
