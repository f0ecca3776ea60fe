/*
 * Turns files.json and archives.json into a ResourceList, or throws on the first entry that breaks
 * a rule. Archives are read first, because a file refers to its archive by index and that index is
 * checked against their count. Both kinds of entry go through ReadResource, which checks the size
 * and puts the path in normal form.
 */
#include "client/core/update/ResourceList.h"

#include "client/core/update/InstalledResources.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Quarro {
namespace {

/// Far above any real file, and low enough that the sizes of a list add up without overflowing.
constexpr std::int64_t MaxSize = std::int64_t{1} << 40;
constexpr std::int64_t NoArchive = -1;

std::int64_t ReadInteger(const Json& entry, const char* member, std::int64_t lowest, std::int64_t highest)
{
    // The bounds are compared as doubles before the conversion, so an unsigned value too large for
    // int64 is refused instead of wrapping to a negative one.
    const Json& value = entry.at(member);
    if (!value.is_number_integer() || value.get<double>() < static_cast<double>(lowest) ||
        value.get<double>() > static_cast<double>(highest))
        throw std::runtime_error(
            fmt::format("The resource list gives {} a wrong \"{}\"", DumpJson(entry.at("path")), member));
    return value.get<std::int64_t>();
}

ResourceInfo ReadResource(const Json& entry)
{
    return {.Path = CheckedResourcePath(entry.at("path").get<std::string>()),
            .Size = ReadInteger(entry, "size", 0, MaxSize)};
}

std::vector<ResourceInfo> ReadArchives(const Json& document)
{
    // A JSON null has size 0 and would otherwise pass as a list without archives.
    if (!document.is_object())
        throw std::runtime_error("archives.json is not an object");

    std::vector<ResourceInfo> archives;
    // The keys must be "0", "1" and so on without a gap: with three members, a missing "1" makes
    // at() throw. The position in the vector is therefore the number that files use.
    for (std::size_t number = 0; number < document.size(); ++number) {
        archives.push_back(ReadResource(document.at(std::to_string(number))));
        if (!archives.back().Path.ends_with(".zip"))
            throw std::runtime_error(fmt::format("The archive \"{}\" is not a zip file", archives.back().Path));
    }
    return archives;
}

std::vector<ResourceInfo> ReadFiles(const Json& document, std::int64_t archiveCount)
{
    if (!document.at("list").is_array())
        throw std::runtime_error("files.json has no list");

    std::vector<ResourceInfo> files;
    for (const Json& entry : document.at("list")) {
        ResourceInfo file = ReadResource(entry);
        file.Hash = entry.at("hash").get<std::string>();
        // With no archives the highest allowed value is -1, so a file can then only be one that is
        // downloaded by itself.
        if (const std::int64_t archive = ReadInteger(entry, "archive", NoArchive, archiveCount - 1);
            archive != NoArchive)
            file.Archive = static_cast<std::size_t>(archive);

        // A list made from an installed folder names these too. Taking them would record a version too early.
        if (!InstalledResources::IsStateFile(file.Path))
            files.push_back(std::move(file));
    }
    return files;
}

} // namespace

ResourceList ResourceList::Parse(std::string_view filesJson, std::string_view archivesJson)
{
    ResourceList list;
    list.Archives = ReadArchives(ParseJson(archivesJson));
    list.Files = ReadFiles(ParseJson(filesJson), std::ssize(list.Archives));
    return list;
}

std::string CheckedResourcePath(std::string_view path)
{
    if (!Files::Inside({}, path))
        throw std::runtime_error(fmt::format("The path \"{}\" leads out of the resources folder", path));
    // "a/./b//c" becomes "a/b/c", so paths from lists and from archives can be compared as
    // strings. A trailing slash survives, and ZipArchive tells folders by it.
    return std::filesystem::path(path).lexically_normal().generic_string();
}

} // namespace Quarro
