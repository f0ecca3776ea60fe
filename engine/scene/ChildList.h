#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

namespace Quarro {

class SceneObject;

/// An object's children in the order they were added. Most bones have one or two, and a pose change that walks a
/// crowd's skeletons reads every list on its way: up to two live in the list itself, beside the fields the walk reads,
/// and only a longer list costs a line of its own.
class ChildList {
public:
    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList()
    {
        if (IsOnHeap())
            std::allocator<SceneObject*>().deallocate(m_Heap, m_Capacity);
    }

    SceneObject* const* begin() const { return Data(); }
    SceneObject* const* end() const { return Data() + m_Size; }
    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    SceneObject* operator[](std::size_t index) const { return Data()[index]; }
    SceneObject* back() const { return Data()[m_Size - 1]; }
    operator std::span<SceneObject* const>() const { return {Data(), m_Size}; }

    void push_back(SceneObject* child)
    {
        if (m_Size == m_Capacity)
            Grow();
        Data()[m_Size++] = child;
    }

    void pop_back() { --m_Size; }

    /// Takes out the first entry for `child`, keeping the others in order.
    void erase(const SceneObject* child)
    {
        SceneObject** data = Data();
        SceneObject** found = std::find(data, data + m_Size, child);
        if (found == data + m_Size)
            return;
        std::move(found + 1, data + m_Size, found);
        --m_Size;
    }

private:
    static constexpr std::uint32_t InlineCapacity = 2;

    bool IsOnHeap() const { return m_Capacity > InlineCapacity; }
    SceneObject** Data() { return IsOnHeap() ? m_Heap : m_Inline; }
    SceneObject* const* Data() const { return IsOnHeap() ? m_Heap : m_Inline; }

    void Grow()
    {
        const std::uint32_t capacity = m_Capacity * 2;
        SceneObject** grown = std::allocator<SceneObject*>().allocate(capacity);
        std::copy_n(Data(), m_Size, grown);
        if (IsOnHeap())
            std::allocator<SceneObject*>().deallocate(m_Heap, m_Capacity);
        m_Heap = grown;
        m_Capacity = capacity;
    }

    union {
        SceneObject* m_Inline[InlineCapacity];
        SceneObject** m_Heap;
    };
    std::uint32_t m_Size = 0;
    std::uint32_t m_Capacity = InlineCapacity;
};

} // namespace Quarro
