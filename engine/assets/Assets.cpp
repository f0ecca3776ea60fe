/*
 * Forwards to the live store, which has to exist before these are called.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/AssetStore.h"
#include "engine/async/Jobs.h"

namespace Quarro::Assets {

Task<void> LoadCatalogue(std::filesystem::path file)
{
    // The worker reads and parses with its own copy of the path. The store is touched only after
    // that, so a catalogue that cannot be read adds nothing.
    Catalogue catalogue = co_await Jobs::Run([file] { return Catalogue::Read(file); });
    AssetStore::Get().AddCatalogue(std::move(catalogue));
}

bool Exists(std::string_view address)
{
    return Locate(address).has_value();
}

std::optional<std::filesystem::path> Locate(std::string_view address)
{
    return AssetStore::Get().Locate(address);
}

std::shared_ptr<AssetEntry> Request(std::string_view address, std::type_index type, AssetEntry::Loader loader)
{
    return AssetStore::Get().Request(address, type, loader);
}

} // namespace Quarro::Assets
