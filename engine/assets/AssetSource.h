#pragma once

#include "engine/assets/AssetEntry.h"
#include "engine/assets/Fields.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace Quarro {

/// What a loader is given: the file's content, and the other assets that it names. It lives for the loader's call.
class AssetSource {
public:
    AssetSource(AssetStore& store, AssetEntry& entry, std::string_view content)
        : m_Store(store), m_Entry(entry), m_Content(content)
    {}

    const std::string& Address() const { return m_Entry.Address(); }
    /// The last part of the address without its extension: the natural name of the asset.
    std::string Stem() const;
    /// The content without a leading byte-order mark.
    std::string_view Text() const;
    std::span<const std::uint8_t> Bytes() const;

    /// Loads another asset now, shared with everyone else who uses it. Throws `AssetError` when that fails or when it
    /// needs this one in turn.
    template <typename T>
    std::shared_ptr<T> Dependency(std::string_view address)
    {
        return std::static_pointer_cast<T>(LoadDependency(address, typeid(T), &LoadUntyped<T>));
    }

    /// The asset whose address a member holds; null without that member.
    template <typename T>
    std::shared_ptr<T> OptionalDependency(const Fields& owner, std::string_view member)
    {
        return owner.Has(member) ? Dependency<T>(owner.Get<std::string>(member)) : nullptr;
    }

private:
    std::shared_ptr<void> LoadDependency(std::string_view address, std::type_index type, AssetEntry::Loader loader);

    AssetStore& m_Store;
    AssetEntry& m_Entry;
    std::string_view m_Content;
};

} // namespace Quarro
