#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quarro {

/// Which file holds the asset at each address. Addresses ignore ASCII case and are never part of a path.
class Catalogue {
public:
    /// Reads a catalogue file, whose entries are relative to its folder. Throws when it is not a JSON object;
    /// an entry that points outside the folder is skipped with a warning.
    static Catalogue Read(const std::filesystem::path& file);

    /// An address that is already listed keeps its file.
    void Add(std::string_view address, std::filesystem::path file);
    void Merge(Catalogue other);

    std::optional<std::filesystem::path> Find(std::string_view address) const;

private:
    std::unordered_map<std::string, std::filesystem::path> m_Files;
};

} // namespace Quarro
