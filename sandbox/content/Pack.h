#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Quarro::Sandbox {

class ContentSet;

struct PackOptions {
    /// Where the endpoint is written.
    std::filesystem::path Folder;
    /// The address under which that folder will be hosted, without a trailing slash.
    std::string BaseUrl = "http://127.0.0.1:8080/gams";
    std::string ServerHost = "127.0.0.1";
    std::uint16_t ServerPort = 7777;
    /// Without it the folder keeps its version while its files stay the same and gets the next when they change;
    /// a new folder starts at 1.
    std::optional<int> ResourcesVersion{};
    /// The next version is at least the present time in minutes, so that it also exceeds what a client installed from
    /// a folder that has since been deleted.
    bool DatedVersion = false;
    /// The main page's files; empty for the sandbox's own.
    std::filesystem::path PageFolder{};
};

/// Generates the content and writes a static endpoint for it. Returns the resources version; throws on failure.
int Pack(const PackOptions& options);
/// The same with given content.
int Pack(const PackOptions& options, const ContentSet& content);

} // namespace Quarro::Sandbox
