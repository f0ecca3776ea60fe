/*
 * Reads and writes files through POSIX descriptors, each owned by an object that closes it on
 * every way out. Opening, reading, writing and flushing share one check, which repeats a call that
 * a signal interrupted and throws on other failures. Reading a whole file gathers the pieces of
 * the piecewise reader, and an atomic write fills a draft that then replaces the target.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <span>
#include <system_error>
#include <vector>

namespace Quarro::Files {
namespace {

class OpenFile {
public:
    // The path is declared before the descriptor and so is set first: Checked needs it to name the
    // file if open fails.
    OpenFile(const std::filesystem::path& path, int flags)
        : m_Path(path), m_Descriptor(Checked([&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); }))
    {}

    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(m_Descriptor); }

    /// Empty at the end of the file.
    std::string_view Read(std::span<char> buffer)
    {
        // The view points into the buffer and lasts until the next read overwrites it.
        return {buffer.data(),
                static_cast<std::size_t>(Checked([&] { return read(m_Descriptor, buffer.data(), buffer.size()); }))};
    }

    void Write(std::string_view bytes)
    {
        // The system may take only part: if it accepts 4 of 10 bytes, the next round offers the
        // other 6.
        while (!bytes.empty())
            bytes.remove_prefix(Checked([&] { return write(m_Descriptor, bytes.data(), bytes.size()); }));
    }

    void FlushToDisk()
    {
        Checked([&] { return fsync(m_Descriptor); });
    }

private:
    template <class SystemCall>
    std::invoke_result_t<SystemCall> Checked(SystemCall call) const
    {
        const auto result = TEMP_FAILURE_RETRY(call());
        if (result < 0)
            throw std::system_error(errno, std::generic_category(), m_Path.string());
        return result;
    }

    std::filesystem::path m_Path;
    int m_Descriptor;
};

OpenFile Create(const std::filesystem::path& path)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    // Builds the result directly in the caller's place, since an OpenFile can be neither copied
    // nor moved.
    return {path, O_WRONLY | O_CREAT | O_TRUNC};
}

} // namespace

std::string Read(const std::filesystem::path& path)
{
    std::string bytes;
    ReadInPieces(path, [&](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

std::optional<std::string> TryRead(const std::filesystem::path& path)
{
    try {
        return Read(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void ReadInPieces(const std::filesystem::path& path, const std::function<void(std::string_view)>& consume)
{
    constexpr std::size_t PieceBytes = 64 * 1024;
    OpenFile file(path, O_RDONLY);
    std::vector<char> buffer(PieceBytes);
    for (std::string_view piece; !(piece = file.Read(buffer)).empty();)
        consume(piece);
}

void Write(const std::filesystem::path& path, std::string_view bytes)
{
    Create(path).Write(bytes);
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    // The draft shares the target's folder because a rename cannot cross file systems. The thread
    // id keeps two threads that write one path from sharing a draft.
    const std::filesystem::path draft = path.string() + "." + std::to_string(gettid()) + ".new";
    try {
        OpenFile file = Create(draft);
        file.Write(bytes);
        // Has to come before the rename, or a power cut could leave the new name on a file whose
        // bytes never reached the disk.
        file.FlushToDisk();
        std::filesystem::rename(draft, path);
    } catch (...) {
        // Takes the removal's own failure, so that the first error is the one rethrown.
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw;
    }
}

std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view relativePath)
{
    const std::filesystem::path path(relativePath);
    // Compares whole components: "a/../b" climbs, "a..b" does not.
    const bool climbs = std::find(path.begin(), path.end(), "..") != path.end();
    // Joining an absolute path would discard the folder, and a NUL would cut the path short at the
    // system call.
    if (path.empty() || path.is_absolute() || climbs || relativePath.find('\0') != std::string_view::npos)
        return std::nullopt;
    return folder / path;
}

} // namespace Quarro::Files
