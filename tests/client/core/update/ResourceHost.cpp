/*
 * Builds the file and archive lists of an update endpoint and serves them with their contents from
 * the fake server. Adding something serves its bytes at once, but the lists go out only with
 * `Publish`, so a test can alter them in between. The contents are also remembered, for comparison
 * with the folder that an update leaves.
 */
#include "tests/client/core/update/ResourceHost.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "sandbox/content/ZipArchive.h"

#include <algorithm>
#include <random>

namespace Quarro::Testing {

void ResourceHost::AddFile(const std::string& path, const std::string& bytes)
{
    // -1 marks a file that is fetched by itself and not from an archive.
    List(path, bytes, -1);
    m_Server.Serve(PathOf(path), bytes);
}

void ResourceHost::AddArchive(const std::string& path, const FileSet& files, std::string zip)
{
    // Taken before the archive is added, so the first is 0. Its files and its key must share this
    // number.
    const auto number = static_cast<int>(ArchiveList.size());
    for (const auto& [name, bytes] : files)
        List(name, bytes, number);
    if (zip.empty())
        zip = Sandbox::ZipArchive(files);
    ArchiveList[std::to_string(number)] = {{"path", path}, {"size", zip.size()}};
    m_Server.Serve(PathOf(path), std::move(zip));
}

void ResourceHost::Publish()
{
    m_Server.Serve("/projects/quarro/main/info.json", DumpJson({{"1.0", Block()}}));
    m_Server.Serve("/cdn/Android/files.json", DumpJson({{"list", FileList}}));
    m_Server.Serve("/cdn/Android/archives.json", DumpJson(ArchiveList));
}

Json ResourceHost::Block(const std::string& endpoint)
{
    return {{"Android", {{"version", "1.0"}, {"resourcesVersion", Version}}},
            {"cdn", endpoint + "/cdn"},
            {"servers", Json::object()},
            {"released", true}};
}

FileSet ResourceHost::Installed() const
{
    // Clearing the public lists does not clear these contents.
    FileSet files = m_Files;
    files["resources_version.txt"] = std::to_string(Version);
    return files;
}

void ResourceHost::List(const std::string& path, const std::string& bytes, int archive)
{
    FileList.push_back({{"path", path}, {"size", bytes.size()}, {"hash", Digest::Md5(bytes)}, {"archive", archive}});
    m_Files[path] = bytes;
}

FileSet ReadFolder(const std::filesystem::path& folder)
{
    FileSet files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // `is_directory` follows links, so links are asked for first and are never read through.
        if (entry.is_symlink() || !entry.is_directory())
            files[entry.path().lexically_relative(folder)] = entry.is_symlink() ? "a link" : Files::Read(entry);
    }
    return files;
}

std::string Noise(std::size_t size, unsigned seed)
{
    std::minstd_rand random(seed);
    std::string bytes(size, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(random() >> 8); });
    return bytes;
}

} // namespace Quarro::Testing
