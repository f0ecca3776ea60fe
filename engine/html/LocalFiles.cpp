#include "engine/html/LocalFiles.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <utility>

namespace Quarro {
namespace {

constexpr std::pair<std::string_view, std::string_view> ContentTypes[] = {
    {".html", "text/html; charset=utf-8"},
    {".htm", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".json", "application/json"},
    {".wasm", "application/wasm"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".webp", "image/webp"},
    {".ttf", "font/ttf"},
    {".otf", "font/otf"},
    {".woff", "font/woff"},
    {".woff2", "font/woff2"},
};

} // namespace

void LocalFiles::MapHost(std::string host, std::filesystem::path folder)
{
    m_Folders[std::move(host)] = std::move(folder);
}

std::optional<std::filesystem::path> LocalFiles::Find(const std::string& host, std::string_view path) const
{
    const auto folder = m_Folders.find(host);
    return folder == m_Folders.end() ? std::nullopt : FindInside(folder->second, path);
}

std::optional<std::filesystem::path> LocalFiles::FindInside(const std::filesystem::path& folder, std::string_view name)
{
    if (name.find('\0') != std::string_view::npos)
        return std::nullopt;

    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error)
        return std::nullopt;
    const std::filesystem::path file =
        std::filesystem::canonical(root / std::filesystem::path(name).relative_path(), error);
    if (error || !std::filesystem::is_regular_file(file, error))
        return std::nullopt;

    const bool isInside = std::mismatch(root.begin(), root.end(), file.begin(), file.end()).first == root.end();
    return isInside ? std::optional(file) : std::nullopt;
}

std::string_view LocalFiles::ContentType(const std::filesystem::path& file)
{
    const std::string extension = Text::ToLower(file.extension().string());
    for (const auto& [ending, type] : ContentTypes) {
        if (ending == extension)
            return type;
    }
    return "application/octet-stream";
}

} // namespace Quarro
