#pragma once

#include "engine/base/KeyedHash.h"

#include <nlohmann/ordered_map.hpp>

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace Quarro {

/// A key of any spelling that names a member: `std::string`, a literal, a `std::string_view`.
template <class K>
concept JsonKey = std::convertible_to<const K&, std::string_view>;

/// The members of a JSON object in document order, as the JSON type stores them. The library's own list searches
/// every member whenever one is added, so that reading a large object takes the square of its size; this one keeps,
/// beside the members, an index of where each key lies, and reading and looking up take a time in proportion to the
/// size. Small objects, by far the most common, go without the index and are searched from the front.
///
/// The key comes first in the members' order: a key that appears twice keeps its first place and its last value. Only
/// the members below change the members; the list's own way of adding or removing would leave the index behind.
template <class Key, class T, class IgnoredLess, class Allocator>
class JsonObject : public nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
    using Base = nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>;
    using Container = typename Base::Container;

public:
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::key_type;
    using typename Base::mapped_type;
    using typename Base::size_type;
    using typename Base::value_type;

    JsonObject() = default;
    explicit JsonObject(const Allocator& allocator) : Base(allocator) {}
    /// Takes the members as they come, twice if a key does: the JSON type only ever copies a whole object so.
    template <class Iterator>
    JsonObject(Iterator first, Iterator last, const Allocator& allocator = Allocator()) : Base(first, last, allocator)
    {
        Reindex();
    }
    JsonObject(std::initializer_list<value_type> members, const Allocator& allocator = Allocator())
        : Base(members, allocator)
    {
        Reindex();
    }

    template <JsonKey K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value)
    {
        if (const size_type at = Locate(key); at != NotFound)
            return {this->begin() + static_cast<std::ptrdiff_t>(at), false};
        Container::emplace_back(std::forward<K>(key), std::forward<V>(value));
        Added();
        return {std::prev(this->end()), true};
    }

    std::pair<iterator, bool> insert(const value_type& member) { return emplace(member.first, member.second); }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    template <class Iterator>
    void insert(Iterator first, Iterator last)
    {
        for (; first != last; ++first)
            insert(*first);
    }

    template <JsonKey K>
    T& operator[](K&& key)
    {
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <JsonKey K>
    const T& operator[](const K& key) const
    {
        return at(key);
    }

    template <JsonKey K>
    T& at(const K& key)
    {
        const iterator member = find(key);
        if (member == this->end())
            throw std::out_of_range("key not found");
        return member->second;
    }
    template <JsonKey K>
    const T& at(const K& key) const
    {
        const const_iterator member = find(key);
        if (member == this->end())
            throw std::out_of_range("key not found");
        return member->second;
    }

    template <JsonKey K>
    iterator find(const K& key)
    {
        const size_type at = Locate(key);
        return at == NotFound ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(at);
    }
    template <JsonKey K>
    const_iterator find(const K& key) const
    {
        const size_type at = Locate(key);
        return at == NotFound ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(at);
    }

    template <JsonKey K>
    size_type count(const K& key) const
    {
        return Locate(key) == NotFound ? 0 : 1;
    }

    template <JsonKey K>
    size_type erase(const K& key)
    {
        const iterator member = find(key);
        if (member == this->end())
            return 0;
        erase(member);
        return 1;
    }
    iterator erase(iterator member) { return erase(member, std::next(member)); }
    iterator erase(iterator first, iterator last)
    {
        const iterator next = Base::erase(first, last);
        Reindex();
        return next;
    }

    void clear() noexcept
    {
        Container::clear();
        m_Slots.clear();
    }

    void swap(JsonObject& other) noexcept
    {
        Container::swap(other);
        m_Slots.swap(other.m_Slots);
    }

    // Each of these would change the members behind the index's back.
    template <class... Arguments>
    void push_back(Arguments&&...) = delete;
    template <class... Arguments>
    void emplace_back(Arguments&&...) = delete;
    template <class... Arguments>
    void pop_back(Arguments&&...) = delete;
    template <class... Arguments>
    void resize(Arguments&&...) = delete;
    template <class... Arguments>
    void assign(Arguments&&...) = delete;

private:
    /// Below this many members a search from the front is as quick as the index, and costs no memory.
    static constexpr size_type IndexedFrom = 16;
    static constexpr size_type NotFound = std::numeric_limits<size_type>::max();
    static constexpr std::uint32_t EmptySlot = std::numeric_limits<std::uint32_t>::max();

    /// Keyed, so that a document cannot be written whose keys all fall into one run of slots.
    static std::size_t HashOf(std::string_view key) { return static_cast<std::size_t>(KeyedHash(key)); }

    std::string_view KeyAt(std::uint32_t at) const { return Container::operator[](at).first; }

    size_type Locate(std::string_view key) const
    {
        if (m_Slots.empty()) {
            for (size_type at = 0; at < this->size(); ++at) {
                if (Container::operator[](at).first == key)
                    return at;
            }
            return NotFound;
        }
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t slot = HashOf(key) & mask;; slot = (slot + 1) & mask) {
            if (m_Slots[slot] == EmptySlot)
                return NotFound;
            if (KeyAt(m_Slots[slot]) == key)
                return m_Slots[slot];
        }
    }

    /// Files the member at `at` unless an earlier one has its key. The table has room.
    void File(std::uint32_t at)
    {
        const std::string_view key = KeyAt(at);
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t slot = HashOf(key) & mask;; slot = (slot + 1) & mask) {
            if (m_Slots[slot] == EmptySlot) {
                m_Slots[slot] = at;
                return;
            }
            if (KeyAt(m_Slots[slot]) == key)
                return;
        }
    }

    /// The last member is new.
    void Added()
    {
        // At most half the slots are taken, so that a search meets an empty one soon.
        if (this->size() < IndexedFrom || this->size() * 2 > m_Slots.size())
            Reindex();
        else
            File(static_cast<std::uint32_t>(this->size() - 1));
    }

    void Reindex()
    {
        m_Slots.clear();
        if (this->size() < IndexedFrom)
            return;
        m_Slots.assign(std::bit_ceil(this->size() * 4), EmptySlot);
        for (std::uint32_t at = 0; at < this->size(); ++at)
            File(at);
    }

    /// Positions among the members; an open-addressed table whose size is a power of two.
    std::vector<std::uint32_t> m_Slots;
};

} // namespace Quarro
