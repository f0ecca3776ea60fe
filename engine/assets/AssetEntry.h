#pragma once

#include "engine/async/Task.h"

#include <atomic>
#include <memory>
#include <string>

namespace Quarro {

class AssetSource;
class AssetStore;

/// One load, shared by every handle to its asset. Only the store and the handles use it.
class AssetEntry {
public:
    using Loader = std::shared_ptr<void> (*)(AssetSource&);

    AssetEntry(std::string address, Loader loader) : m_Address(std::move(address)), m_Loader(loader) {}

    /// Ends in the first frame that finds the load done.
    static Task<void> WhenDone(std::shared_ptr<AssetEntry> entry);
    /// Loads the asset on this thread, or waits for the thread that is loading it.
    void BlockUntilDone();

    const std::string& Address() const { return m_Address; }
    bool IsDone() const { return m_Done.load(std::memory_order_acquire); }
    /// Null until done, and after a failure.
    void* Asset() const { return IsDone() ? m_Asset.get() : nullptr; }
    std::string Error() const { return IsDone() ? m_Error : std::string(); }

private:
    friend class AssetStore;

    std::string m_Address;
    Loader m_Loader;
    std::shared_ptr<void> m_Asset;
    std::string m_Error;
    std::atomic<bool> m_Done = false;

    // Guarded by the store's lock.
    bool m_Started = false;
    const AssetEntry* m_WaitingFor = nullptr;
};

/// How the store makes a `T`. By default `T` has `static std::shared_ptr<T> Load(AssetSource&)`, which runs on any
/// thread and throws when the file is bad; specialise this for a type that cannot have one.
template <typename T>
struct AssetLoader {
    static std::shared_ptr<T> Load(AssetSource& source) { return T::Load(source); }
};

template <typename T>
std::shared_ptr<void> LoadUntyped(AssetSource& source)
{
    return AssetLoader<T>::Load(source);
}

} // namespace Quarro
