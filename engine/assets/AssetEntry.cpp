/*
 * Waits for a load, either frame by frame in a coroutine or by blocking in the store.
 */
#include "engine/assets/AssetEntry.h"

#include "engine/assets/AssetStore.h"
#include "engine/async/Wait.h"

namespace Quarro {

// Taking the pointer by value keeps the entry alive while the coroutine waits; a null one ends at
// once.
Task<void> AssetEntry::WhenDone(std::shared_ptr<AssetEntry> entry)
{
    if (entry)
        co_await Wait::Until([&entry] { return entry->IsDone(); });
}

void AssetEntry::BlockUntilDone()
{
    if (!IsDone())
        AssetStore::Get().Finish(*this);
}

} // namespace Quarro
