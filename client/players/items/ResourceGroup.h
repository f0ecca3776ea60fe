#pragma once

#include "engine/assets/Assets.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro::Items {

enum class ResourceGroupLoadingStatus { None, Loading, Loaded };

/// Named lists of clips that stay loaded while any held item refers to the group. Main thread.
/// An `Entry` has an `AssetHandle` and knows how to `Load` it.
template <class Entry>
class ResourceGroup {
public:
    void AddReference()
    {
        if (++m_References == 1)
            ForEachEntry(*this, [](Entry& entry) { entry.Load(); });
    }

    void RemoveReference()
    {
        if (m_References > 0 && --m_References == 0)
            ReleaseAnimationClips();
    }

    ResourceGroupLoadingStatus LoadingStatus() const
    {
        if (m_References == 0)
            return ResourceGroupLoadingStatus::None;
        bool isLoaded = true;
        ForEachEntry(*this, [&](const Entry& entry) { isLoaded &= entry.AssetHandle.IsDone(); });
        return isLoaded ? ResourceGroupLoadingStatus::Loaded : ResourceGroupLoadingStatus::Loading;
    }

    /// The variants of one clip; none for a name that the group lacks.
    const std::vector<Entry>& Variants(std::string_view name) const
    {
        static const std::vector<Entry> none;
        const auto list = m_Lists.find(name);
        return list == m_Lists.end() ? none : list->second;
    }

protected:
    const Entry* Find(std::string_view name, int index) const
    {
        const std::vector<Entry>& variants = Variants(name);
        return index >= 0 && index < std::ssize(variants) ? &variants[index] : nullptr;
    }

    std::map<std::string, std::vector<Entry>, std::less<>> m_Lists;

private:
    void ReleaseAnimationClips()
    {
        ForEachEntry(*this, [](Entry& entry) { entry.AssetHandle.Release(); });
    }

    static void ForEachEntry(auto& group, auto visit)
    {
        for (auto& [name, variants] : group.m_Lists) {
            for (auto& entry : variants)
                visit(entry);
        }
    }

    int m_References = 0;
};

} // namespace Quarro::Items
