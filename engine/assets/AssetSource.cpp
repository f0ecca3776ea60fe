/*
 * Gives a loader views of its file, which must not be kept after its call, and loads the assets it
 * depends on within that call.
 */
#include "engine/assets/AssetSource.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetStore.h"

namespace Quarro {

std::string AssetSource::Stem() const
{
    // Without a slash `rfind` gives `npos`, and adding one wraps to 0, so the whole address is the
    // name. "maps/Town.v2.glb" gives "Town.v2".
    const std::string name = Address().substr(Address().rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

std::string_view AssetSource::Text() const
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    return m_Content.starts_with(ByteOrderMark) ? m_Content.substr(ByteOrderMark.size()) : m_Content;
}

std::span<const std::uint8_t> AssetSource::Bytes() const
{
    return {reinterpret_cast<const std::uint8_t*>(m_Content.data()), m_Content.size()};
}

std::shared_ptr<void> AssetSource::LoadDependency(std::string_view address, std::type_index type,
                                                  AssetEntry::Loader loader)
{
    // Not `Request`: `FinishFor` does the load on this thread, so no job is queued.
    const std::shared_ptr<AssetEntry> dependency = m_Store.FindOrAdd(address, type, loader).first;
    m_Store.FinishFor(m_Entry, *dependency);
    if (!dependency->Asset())
        throw AssetError(dependency->Error());
    // Shares ownership of the entry, so whoever keeps the asset keeps its entry alive.
    return {dependency, dependency->Asset()};
}

} // namespace Quarro
