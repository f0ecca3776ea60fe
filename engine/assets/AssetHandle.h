#pragma once

#include "engine/assets/AssetEntry.h"

#include <memory>
#include <string>

namespace Quarro {

/// A counted claim on an asset, loaded or still loading. The asset is unloaded when its last handle and the last
/// pointer from `Get` are gone; a load that nobody claims any more is dropped. Main thread.
///
///     m_Model = Assets::Load<Template>(address);
///     if (const auto model = co_await m_Model.Loaded())
///         model->Instantiate(&Object());
template <typename T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetEntry> entry) : m_Entry(std::move(entry)) {}

    /// False for an empty or released handle.
    bool IsValid() const { return m_Entry != nullptr; }
    /// True once the load has succeeded or failed.
    bool IsDone() const { return m_Entry && m_Entry->IsDone(); }
    /// Why the load failed, or empty. The store has already logged it.
    std::string Error() const { return m_Entry ? m_Entry->Error() : std::string(); }

    /// The asset; null while it loads and when it failed.
    std::shared_ptr<T> Get() const
    {
        T* const asset = m_Entry ? static_cast<T*>(m_Entry->Asset()) : nullptr;
        return asset ? std::shared_ptr<T>(m_Entry, asset) : nullptr;
    }

    /// `Get`, after blocking for the rest of the load.
    std::shared_ptr<T> GetBlocking() const
    {
        if (m_Entry)
            m_Entry->BlockUntilDone();
        return Get();
    }

    /// `Get`, once the load is done (at once if it already is). The wait holds a claim of its own, so it may outlive
    /// the handle: drop the waiting routine to give up.
    Task<std::shared_ptr<T>> Loaded() const { return AwaitAsset(*this); }

    void Release() { m_Entry.reset(); }

private:
    static Task<std::shared_ptr<T>> AwaitAsset(AssetHandle handle)
    {
        co_await AssetEntry::WhenDone(handle.m_Entry);
        co_return handle.Get();
    }

    std::shared_ptr<AssetEntry> m_Entry;
};

} // namespace Quarro
