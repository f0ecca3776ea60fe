/*
 * Keeps one weakly held entry per address and type, and lets only one thread load it. `Request`
 * queues a job for a new entry, while `Finish` and `FinishFor` load on the calling thread or wait
 * for the thread that began; all of them go through `LoadUnlessStarted`. One lock guards the
 * catalogue, the table, the start flags and the waiting links, and is not held while a loader
 * runs.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/async/Jobs.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace Quarro {

AssetStore::~AssetStore()
{
    // Queued jobs hold `this`, so they must end before the members go.
    if (JobSystem* const jobs = JobSystem::Find())
        jobs->WaitForAll();
}

void AssetStore::AddCatalogue(Catalogue catalogue)
{
    const std::scoped_lock lock(m_Lock);
    m_Catalogue.Merge(std::move(catalogue));
}

std::optional<std::filesystem::path> AssetStore::Locate(std::string_view address) const
{
    const std::scoped_lock lock(m_Lock);
    return m_Catalogue.Find(address);
}

std::shared_ptr<AssetEntry> AssetStore::Request(std::string_view address, std::type_index type,
                                                AssetEntry::Loader loader)
{
    auto [entry, isNew] = FindOrAdd(address, type, loader);
    if (isNew) {
        // The job holds a weak pointer, so the queue does not keep alive an entry whose handles
        // are all gone.
        JobSystem::Get().Enqueue([this, queued = std::weak_ptr(entry)] {
            if (const std::shared_ptr<AssetEntry> stillWanted = queued.lock())
                LoadUnlessStarted(*stillWanted);
        });
    }
    return std::move(entry);
}

void AssetStore::Finish(AssetEntry& entry)
{
    LoadUnlessStarted(entry);
    std::unique_lock lock(m_Lock);
    m_EntryDone.wait(lock, [&entry] { return entry.IsDone(); });
}

std::size_t AssetStore::LiveCount() const
{
    const std::scoped_lock lock(m_Lock);
    return std::ranges::count_if(m_Entries, [](const auto& entry) { return !entry.second.expired(); });
}

std::pair<std::shared_ptr<AssetEntry>, bool> AssetStore::FindOrAdd(std::string_view address, std::type_index type,
                                                                   AssetEntry::Loader loader)
{
    const std::scoped_lock lock(m_Lock);
    // Must come before the new slot is made: its weak pointer starts out expired, and a sweep
    // would erase it.
    ForgetUnusedEntries();
    std::weak_ptr<AssetEntry>& known = m_Entries[{Text::ToLower(address), type}];
    if (std::shared_ptr<AssetEntry> entry = known.lock())
        return {std::move(entry), false};

    auto entry = std::make_shared<AssetEntry>(std::string(address), loader);
    known = entry;
    return {std::move(entry), true};
}

void AssetStore::FinishFor(AssetEntry& dependent, AssetEntry& entry)
{
    {
        const std::scoped_lock lock(m_Lock);
        // An entry waits for at most one other, as its load runs on one thread. If A waits for B
        // and B asks for A, the walk goes from A to B, finds the dependent and throws. Check and
        // link share one lock, or two threads could both pass and then wait for each other.
        for (const AssetEntry* awaited = &entry; awaited; awaited = awaited->m_WaitingFor) {
            if (awaited == &dependent)
                throw AssetError(fmt::format("it needs {}, which needs it in turn", entry.Address()));
        }
        dependent.m_WaitingFor = &entry;
    }
    // Called without the lock, which `Finish` takes itself.
    Finish(entry);
    const std::scoped_lock lock(m_Lock);
    dependent.m_WaitingFor = nullptr;
}

void AssetStore::LoadUnlessStarted(AssetEntry& entry)
{
    {
        const std::scoped_lock lock(m_Lock);
        if (std::exchange(entry.m_Started, true))
            return;
    }
    Load(entry);
    const std::scoped_lock lock(m_Lock);
    // Set under the lock, or a waiter in `Finish` could test the flag just before and fall asleep
    // just after the notification. The release makes the asset and the error visible to threads
    // that read the flag without the lock.
    entry.m_Done.store(true, std::memory_order_release);
    m_EntryDone.notify_all();
}

void AssetStore::Load(AssetEntry& entry)
{
    try {
        const std::optional<std::filesystem::path> file = Locate(entry.Address());
        if (!file)
            throw AssetError("no catalogue lists it");
        const std::string content = Files::Read(*file);
        AssetSource source(*this, entry, content);
        entry.m_Asset = entry.m_Loader(source);
    } catch (...) {
        // Kept instead of thrown on, so that `LoadUnlessStarted` still marks the entry done and
        // wakes its waiters.
        entry.m_Error = fmt::format("Could not load {}: {}", entry.Address(), Log::Describe(std::current_exception()));
        Log::Write(LogType::Warning, entry.m_Error);
    }
}

void AssetStore::ForgetUnusedEntries()
{
    // Sweeping only after the table has doubled keeps the cost of a request constant.
    constexpr std::size_t Slack = 64;
    // If 100 entries were left last time, the next sweep comes at 264.
    if (m_Entries.size() < 2 * m_CountAfterForgetting + Slack)
        return;
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.expired(); });
    m_CountAfterForgetting = m_Entries.size();
}

} // namespace Quarro
