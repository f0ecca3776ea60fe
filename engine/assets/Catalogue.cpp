/*
 * Reads a JSON object of addresses and file names into a map keyed by lower-case address, in which
 * the first file for an address stays.
 */
#include "engine/assets/Catalogue.h"

#include "engine/assets/AssetError.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <nlohmann/json.hpp>

namespace Quarro {

Catalogue Catalogue::Read(const std::filesystem::path& file)
{
    // Not the order-keeping type, whose every insertion searches all members: a catalogue may have tens of thousands.
    const nlohmann::json entries = nlohmann::json::parse(Files::Read(file), nullptr, false);
    // Parsing is told not to throw, so malformed text arrives here as a discarded value, which is
    // no object either.
    if (!entries.is_object())
        throw AssetError(fmt::format("The catalogue {} is not a JSON object", file.filename().string()));

    Catalogue catalogue;
    for (const auto& [address, name] : entries.items()) {
        const auto path = name.is_string() ? Files::Inside(file.parent_path(), name.get<std::string>()) : std::nullopt;
        if (path)
            catalogue.Add(address, *path);
        else
            Log::Warning("Skipped {}: the catalogue names no file inside its folder", address);
    }
    return catalogue;
}

void Catalogue::Add(std::string_view address, std::filesystem::path file)
{
    // JSON members come in sorted order, so of "Hero" and "hero" in one file, "Hero" comes first
    // and wins.
    m_Files.try_emplace(Text::ToLower(address), std::move(file));
}

void Catalogue::Merge(Catalogue other)
{
    // Moves over only the addresses that are not listed here; the rest go with `other`.
    m_Files.merge(other.m_Files);
}

std::optional<std::filesystem::path> Catalogue::Find(std::string_view address) const
{
    const auto found = m_Files.find(Text::ToLower(address));
    if (found == m_Files.end())
        return std::nullopt;
    // Returned as a copy, so `AssetStore::Locate` can let go of its lock.
    return found->second;
}

} // namespace Quarro
