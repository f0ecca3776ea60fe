#pragma once

#include "engine/assets/AssetEntry.h"
#include "engine/assets/Catalogue.h"
#include "engine/base/Service.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>

namespace Quarro {

/// Knows where every asset is and which are loaded, but owns none: they live as long as someone uses them.
/// Made after the `Runtime`; load through `Assets`. Any thread may call it.
class AssetStore : public Service<AssetStore> {
public:
    AssetStore() = default;
    /// Waits for the loads that are under way.
    ~AssetStore();

    /// Addresses that are already known keep their files.
    void AddCatalogue(Catalogue catalogue);
    std::optional<std::filesystem::path> Locate(std::string_view address) const;

    /// The entry of an asset, whose load is queued if it is new.
    std::shared_ptr<AssetEntry> Request(std::string_view address, std::type_index type, AssetEntry::Loader loader);

    /// Blocks until the entry is done, and does the load itself if no worker has begun it.
    void Finish(AssetEntry& entry);

    /// How many assets are loaded or loading.
    std::size_t LiveCount() const;

private:
    friend class AssetSource;

    using Key = std::pair<std::string, std::type_index>;

    /// Also tells whether the entry is new.
    std::pair<std::shared_ptr<AssetEntry>, bool> FindOrAdd(std::string_view address, std::type_index type,
                                                           AssetEntry::Loader loader);
    /// `Finish`, from inside the load of `dependent`. Throws where the two would wait for each other.
    void FinishFor(AssetEntry& dependent, AssetEntry& entry);
    void LoadUnlessStarted(AssetEntry& entry);
    void Load(AssetEntry& entry);
    void ForgetUnusedEntries();

    mutable std::mutex m_Lock;
    std::condition_variable m_EntryDone;
    Catalogue m_Catalogue;
    std::map<Key, std::weak_ptr<AssetEntry>> m_Entries;
    std::size_t m_CountAfterForgetting = 0;
};

} // namespace Quarro
