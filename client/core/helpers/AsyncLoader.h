#pragma once

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Quarro {

/// Keeps track of loads by key, so that many may ask for an object while only the first starts its load. Main thread.
template <typename Key, typename Object, typename Compare = std::less<Key>>
class AsyncLoader {
public:
    using Callback = std::function<void(const Object&)>;

    explicit AsyncLoader(const Compare& compare = Compare()) : m_Loaded(compare), m_Loading(compare) {}

    int GetNumObjectsLoaded() const { return static_cast<int>(m_Loaded.size()); }
    int GetNumObjectsLoading() const { return static_cast<int>(m_Loading.size()); }
    bool IsObjectLoaded(const Key& key) const { return m_Loaded.contains(key); }
    /// Throws for a key that is not loaded.
    const Object& GetLoadedObject(const Key& key) const { return m_Loaded.at(key); }
    void AddToLoadedObjects(const Key& key, Object object) { m_Loaded.insert_or_assign(key, std::move(object)); }

    /// Calls back at once if the object is loaded.
    bool CheckIsObjectLoaded(const Key& key, const Callback& onFinish) const
    {
        const auto loaded = m_Loaded.find(key);
        if (loaded == m_Loaded.end())
            return false;
        onFinish(loaded->second);
        return true;
    }

    /// Joins a load that is under way.
    bool CheckIsObjectLoading(const Key& key, const Callback& onFinish)
    {
        const auto loading = m_Loading.find(key);
        if (loading == m_Loading.end())
            return false;
        loading->second.push_back(onFinish);
        return true;
    }

    /// True tells the caller to start the load, and to report its end with `OnObjectFinishedLoading`.
    bool TryLoadObject(const Key& key, const Callback& onFinish)
    {
        if (CheckIsObjectLoaded(key, onFinish) || CheckIsObjectLoading(key, onFinish))
            return false;
        m_Loading[key].push_back(onFinish);
        return true;
    }

    /// Calls everyone who waits, also after a failure. Throws when no load of the key is under way.
    void OnObjectFinishedLoading(const Key& key, const Object& object, bool success)
    {
        if (success && !m_Loaded.try_emplace(key, object).second)
            Log::Error("Redundant load of object ({}): {}", Text::TypeName(typeid(Object)), key);

        const auto waiting = m_Loading.extract(key);
        if (!waiting)
            throw std::out_of_range(fmt::format("{} is not being loaded", key));
        for (const Callback& onFinish : waiting.mapped())
            Guarded([&] { onFinish(object); });
    }

private:
    std::map<Key, Object, Compare> m_Loaded;
    std::map<Key, std::vector<Callback>, Compare> m_Loading;
};

} // namespace Quarro
