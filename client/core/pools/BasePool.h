#pragma once

#include <map>
#include <utility>

namespace Quarro::Global::Pooling {

/// The things of one kind that the server has made, by the ids it gave them, in ascending order. Main thread.
/// `T` is what the pool holds an item by: a handle or a shared pointer.
template <typename T>
class BasePool {
public:
    BasePool() = default;
    BasePool(const BasePool&) = delete;
    BasePool& operator=(const BasePool&) = delete;
    virtual ~BasePool() = default;

    const std::map<int, T>& Items() const { return m_Items; }

    /// An id that is not registered does nothing.
    void Remove(int id)
    {
        if (auto entry = m_Items.extract(id))
            OnItemRemoved(id, entry.mapped());
    }

    virtual void Reset()
    {
        while (!m_Items.empty())
            Remove(m_Items.begin()->first);
    }

protected:
    /// Empty for an id that is not registered.
    T Find(int id) const
    {
        const auto found = m_Items.find(id);
        return found == m_Items.end() ? T() : found->second;
    }

    /// Whatever had the id before is removed first.
    void Register(int id, T item)
    {
        Remove(id);
        m_Items.emplace(id, std::move(item));
    }

    /// The item has already left the map.
    virtual void OnItemRemoved(int id, const T& item) = 0;

private:
    std::map<int, T> m_Items;
};

} // namespace Quarro::Global::Pooling
