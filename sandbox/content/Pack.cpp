#include "sandbox/content/Pack.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "sandbox/content/Generators.h"
#include "sandbox/content/ZipArchive.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <vector>

namespace Quarro::Sandbox {

namespace {

namespace fs = std::filesystem;

/// Files by their path in some folder.
using FileMap = std::map<std::string, FileBytes>;

constexpr std::string_view ClientVersion = "1.0.0";
constexpr std::string_view InfoPath = "projects/quarro/main/info.json";
constexpr std::string_view CdnPath = "cdn/Android";
constexpr int NoArchive = -1;
constexpr int Indent = 2;

/// Everything that the client's resources folder will hold. An asset's file is named after its address.
FileMap CollectResources(const ContentSet& content, const fs::path& pageFolder)
{
    FileMap resources = content.Assets();
    Json catalogue = Json::object();
    for (const auto& [address, bytes] : resources)
        catalogue[address] = address;
    resources["catalog_resources.hash"] = DumpJson(catalogue, Indent);
    resources.insert(content.ResourceFiles().begin(), content.ResourceFiles().end());

    if (fs::is_directory(pageFolder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(pageFolder)) {
            if (entry.is_regular_file())
                resources["webview/" + entry.path().lexically_relative(pageFolder).string()] = Files::Read(entry);
        }
    }
    return resources;
}

/// The archive that a file travels in, or nothing when it travels alone. A change to one file makes clients fetch its
/// whole archive again, so there is one for each kind of asset and one for each category of template.
std::optional<std::string> ArchiveOf(const fs::path& path)
{
    const std::vector<std::string> parts(path.begin(), path.end());
    if (parts.front() == "webview")
        return "archives/Page.zip";
    if (parts.front() != "Assets" || parts.size() < 3)
        return std::nullopt;
    const bool isTemplate = parts[1] == "Prefabs" && parts.size() > 3;
    return fmt::format("archives/{}.zip", parts[isTemplate ? 2 : 1]);
}

/// What the resource host serves: the two lists, the single files and the archives.
FileMap BuildCdn(FileMap resources)
{
    FileMap cdn;
    Json list = Json::array();
    std::vector<std::string> archivePaths;
    std::map<std::string, FileMap> archiveContents;
    for (auto& [path, bytes] : resources) {
        Json entry{{"path", path}, {"size", bytes.size()}, {"hash", Digest::Md5(bytes)}, {"archive", NoArchive}};
        if (const std::optional<std::string> archive = ArchiveOf(path)) {
            if (!archiveContents.contains(*archive))
                archivePaths.push_back(*archive);
            entry["archive"] = std::ranges::find(archivePaths, *archive) - archivePaths.begin();
            archiveContents[*archive][path] = std::move(bytes);
        } else {
            cdn["files/" + path] = std::move(bytes);
        }
        list.push_back(std::move(entry));
    }

    std::vector<std::future<FileBytes>> zipping;
    for (const std::string& path : archivePaths)
        zipping.push_back(std::async(std::launch::async, ZipArchive, std::cref(archiveContents[path])));

    Json archives = Json::object();
    for (std::size_t number = 0; number < archivePaths.size(); ++number) {
        const FileBytes& zip = cdn["files/" + archivePaths[number]] = zipping[number].get();
        archives[std::to_string(number)] = {{"path", archivePaths[number]}, {"size", zip.size()}};
    }
    cdn["files.json"] = DumpJson({{"list", std::move(list)}}, Indent);
    cdn["archives.json"] = DumpJson(archives, Indent);
    return cdn;
}

/// 0 for a folder that holds no endpoint.
int PublishedVersion(const fs::path& folder)
{
    const std::optional<Json> info = TryParseJson(Files::TryRead(folder / InfoPath).value_or(""));
    const Json::json_pointer member(fmt::format("/{}/Android/resourcesVersion", ClientVersion));
    return info && info->is_object() ? info->value(member, 0) : 0;
}

int ChooseVersion(const PackOptions& options, const FileBytes& fileList)
{
    if (options.ResourcesVersion)
        return *options.ResourcesVersion;

    const int published = PublishedVersion(options.Folder);
    if (published > 0 && Files::TryRead(options.Folder / CdnPath / "files.json") == fileList)
        return published;

    const auto now = std::chrono::floor<std::chrono::minutes>(std::chrono::system_clock::now());
    return std::max(published + 1, options.DatedVersion ? static_cast<int>(now.time_since_epoch().count()) : 0);
}

Json Info(const PackOptions& options, int resourcesVersion)
{
    Json block;
    block["Android"] = {{"version", ClientVersion}, {"resourcesVersion", resourcesVersion}};
    block["cdn"] = options.BaseUrl + "/cdn";
    block["servers"]["1"] = {{"name", "Sandbox"}, {"ip", options.ServerHost}, {"port", options.ServerPort}};
    block["released"] = true;

    Json info;
    info[ClientVersion] = std::move(block);
    return info;
}

} // namespace

int Pack(const PackOptions& options)
{
    return Pack(options, GenerateContent());
}

int Pack(const PackOptions& options, const ContentSet& content)
{
    const fs::path pageFolder = options.PageFolder.empty() ? QUARRO_SANDBOX_PAGE : options.PageFolder;
    const FileMap cdn = BuildCdn(CollectResources(content, pageFolder));
    const int version = ChooseVersion(options, cdn.at("files.json"));

    // The version goes first: a pack that is cut short must not leave new files under the old number.
    Files::Write(options.Folder / InfoPath, DumpJson(Info(options, version), Indent));
    Files::Write(options.Folder / "online.json", DumpJson({{"quarro_new", 0}}));
    fs::remove_all(options.Folder / CdnPath / "files");
    for (const auto& [path, bytes] : cdn)
        Files::Write(options.Folder / CdnPath / path, bytes);
    return version;
}

} // namespace Quarro::Sandbox
