/*
 * Opens a zip file, checks the name of each entry up front, and later writes out those that the
 * list names, holding each to its listed length. The constructor fills m_Paths with one path per
 * entry, so a position there is also the entry's index in the zip, which ExtractTo and ExtractFile
 * rely on. Errors of libzip become exceptions, and a cancellation comes in through the progress.
 */
#include "client/core/update/ZipArchive.h"

#include "client/core/update/ResourceList.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

namespace Quarro {
namespace {

constexpr std::size_t PieceBytes = std::size_t{256} * 1024;
/// The upper half of an entry's attributes is its Unix file mode.
constexpr int ModeShift = 16;

zip_t* Open(const std::filesystem::path& file)
{
    int code = 0;
    if (zip_t* const archive = zip_open(file.c_str(), ZIP_RDONLY, &code))
        return archive;

    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string, because zip_error_fini frees the text.
    const std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(message);
}

bool IsSymbolicLink(zip_t* archive, std::uint64_t index)
{
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
    // A link with mode 0xA1FF can have the attributes 0xA1FF0000; the shift brings the mode down
    // to where S_ISLNK looks for it.
    return S_ISLNK(attributes >> ModeShift);
}

} // namespace

// zip_discard closes the archive without writing anything back. m_Zip is complete before the body
// runs, so a refusal thrown there still closes it.
ZipArchive::ZipArchive(const std::filesystem::path& file) : m_Zip(Open(file), zip_discard)
{
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(m_Zip.get(), 0));
    // A small archive can name one large entry thousands of times, each written over the last.
    std::unordered_set<std::string> named;
    for (std::uint64_t index = 0; index < count; ++index) {
        const char* const name = zip_get_name(m_Zip.get(), index, 0);
        if (!name)
            throw std::runtime_error(zip_strerror(m_Zip.get()));
        if (IsSymbolicLink(m_Zip.get(), index))
            throw std::runtime_error(fmt::format("The entry \"{}\" is a symbolic link", name));
        std::string path = CheckedResourcePath(name);
        if (!named.insert(path).second)
            throw std::runtime_error(fmt::format("The archive names {} more than once", path));
        m_Paths.push_back(std::move(path));
    }
}

std::vector<std::string> ZipArchive::ExtractTo(const std::filesystem::path& folder, const ListedSizes& sizes,
                                               const WorkProgress& progress) const
{
    std::vector<std::string> written;
    try {
        for (std::size_t index = 0; index < m_Paths.size(); ++index) {
            const std::string& path = m_Paths[index];
            const auto listed = sizes.find(path);
            // A folder keeps its trailing slash in normal form, except that "./" becomes ".".
            const bool isFolder = path.ends_with('/') || path == ".";
            if (listed == sizes.end() || isFolder)
                continue;

            const std::filesystem::path target = folder / path;
            std::filesystem::create_directories(target.parent_path());
            // Noted before the extraction, so that a file cut off halfway is removed too.
            written.push_back(path);
            ExtractFile(index, target, listed->second, progress);
        }
    } catch (const std::exception&) {
        // The update does not record its version, so the next one fetches the archive again.
        for (const std::string& path : written) {
            // A removal that fails must not replace the error that is being reported.
            std::error_code ignored;
            std::filesystem::remove(folder / path, ignored);
        }
        throw;
    }
    return written;
}

void ZipArchive::ExtractFile(std::uint64_t index, const std::filesystem::path& target, std::int64_t size,
                             const WorkProgress& progress) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(m_Zip.get(), index, 0), zip_fclose);
    if (!entry)
        throw std::runtime_error(zip_strerror(m_Zip.get()));

    // Reads until nothing comes, since only a read past the end checks the CRC; but never more than one byte beyond
    // the listed size, for a small archive can hold an entry of gigabytes.
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    const auto piece = std::make_unique_for_overwrite<char[]>(PieceBytes);
    std::int64_t left = size;
    while (file) {
        // With a size of 300000 and full reads, this asks for 262144, then for 37857 and gets
        // 37856, then for 1 and gets 0, which ends the loop. An entry with one byte more makes
        // read exceed left and is refused before that piece is written.
        const std::int64_t asked = std::min(static_cast<std::int64_t>(PieceBytes), left + 1);
        const zip_int64_t read = zip_fread(entry.get(), piece.get(), static_cast<zip_uint64_t>(asked));
        if (read == 0)
            break;
        if (read < 0)
            throw std::runtime_error(zip_file_strerror(entry.get()));
        if (read > left)
            throw std::runtime_error(
                fmt::format("{} is longer than the {} bytes that the list gives it", m_Paths[index], size));
        progress.ThrowIfCancelled();
        file.write(piece.get(), read);
        left -= read;
    }

    // Closing flushes, so a full disk may show only here, and a file that could not be opened
    // skips the loop and fails here too. This comes before the length check, because a failed
    // write can also leave bytes over and would be reported as a short entry.
    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), "Could not write " + m_Paths[index]);
    if (left > 0)
        throw std::runtime_error(
            fmt::format("{} is shorter than the {} bytes that the list gives it", m_Paths[index], size));
}

} // namespace Quarro
