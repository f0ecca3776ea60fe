#pragma once

#include "engine/base/Json.h"
#include "tests/engine/http/FakeWebServer.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace Quarro::Testing {

/// Contents by path.
using FileSet = std::map<std::string, std::string>;

/// An endpoint with resources of the test's making. Change the lists at will before `Publish`.
class ResourceHost {
public:
    static constexpr int Version = 7;

    explicit ResourceHost(FakeWebServer& server) : m_Server(server) {}

    void AddFile(const std::string& path, const std::string& bytes);
    /// Lists `files` as the archive's, and serves `zip` for it: by default a sound archive of them.
    void AddArchive(const std::string& path, const FileSet& files, std::string zip = "");
    /// Serves the lists and the configuration.
    void Publish();

    /// The configuration's one block.
    Json Block() const { return Block(m_Server.Address()); }
    static Json Block(const std::string& endpoint);
    static std::string PathOf(const std::string& file) { return "/cdn/Android/files/" + file; }

    /// What a finished update leaves in the resources folder.
    FileSet Installed() const;

    Json FileList = Json::array();
    Json ArchiveList = Json::object();

private:
    void List(const std::string& path, const std::string& bytes, int archive);

    FakeWebServer& m_Server;
    FileSet m_Files;
};

/// Everything below the folder but folders.
FileSet ReadFolder(const std::filesystem::path& folder);

/// Bytes that do not compress; the same for the same seed.
std::string Noise(std::size_t size, unsigned seed = 1);

} // namespace Quarro::Testing
