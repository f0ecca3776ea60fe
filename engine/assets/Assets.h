#pragma once

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetHandle.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <typeindex>

/// The live `AssetStore`, for everyone who only loads.
namespace Quarro::Assets {

/// Reads a catalogue on a worker and adds it; earlier catalogues win. Throws when the file is missing or malformed.
Task<void> LoadCatalogue(std::filesystem::path file);

bool Exists(std::string_view address);
std::optional<std::filesystem::path> Locate(std::string_view address);

std::shared_ptr<AssetEntry> Request(std::string_view address, std::type_index type, AssetEntry::Loader loader);

/// Starts loading on a worker, unless the asset is loaded or loading already. Never throws: a failure is logged and
/// leaves the handle done and without an asset.
template <typename T>
AssetHandle<T> Load(std::string_view address)
{
    return AssetHandle<T>(Request(address, typeid(T), &LoadUntyped<T>));
}

/// Waits for the asset and throws `AssetError` when it fails, for loading steps that cannot go on without it.
template <typename T>
Task<std::shared_ptr<T>> Require(std::string address)
{
    const AssetHandle<T> handle = Load<T>(address);
    std::shared_ptr<T> asset = co_await handle.Loaded();
    if (!asset)
        throw AssetError(handle.Error());
    co_return asset;
}

} // namespace Quarro::Assets
