#include "client/core/update/ZipArchive.h"

#include "client/core/update/InstalledResources.h"
#include "client/core/update/ResourceList.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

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
    const std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(message);
}

bool IsSymbolicLink(zip_t* archive, std::uint64_t index)
{
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
    return S_ISLNK(attributes >> ModeShift);
}

} // namespace

ZipArchive::ZipArchive(const std::filesystem::path& file) : m_Zip(Open(file), zip_discard)
{
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(m_Zip.get(), 0));
    for (std::uint64_t index = 0; index < count; ++index) {
        const char* const name = zip_get_name(m_Zip.get(), index, 0);
        if (!name)
            throw std::runtime_error(zip_strerror(m_Zip.get()));
        if (IsSymbolicLink(m_Zip.get(), index))
            throw std::runtime_error(fmt::format("The entry \"{}\" is a symbolic link", name));
        m_Paths.push_back(CheckedResourcePath(name));
    }
}

std::vector<std::string> ZipArchive::ExtractTo(const std::filesystem::path& folder, const WorkProgress& progress) const
{
    std::vector<std::string> written;
    for (std::size_t index = 0; index < m_Paths.size(); ++index) {
        const std::string& path = m_Paths[index];
        const std::filesystem::path target = folder / path;
        std::filesystem::create_directories(target.parent_path());

        const bool isFolder = path.ends_with('/') || path == ".";
        if (!isFolder && !InstalledResources::IsStateFile(path)) {
            ExtractFile(index, target, progress);
            written.push_back(path);
        }
    }
    return written;
}

void ZipArchive::ExtractFile(std::uint64_t index, const std::filesystem::path& target,
                             const WorkProgress& progress) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(m_Zip.get(), index, 0), zip_fclose);
    if (!entry)
        throw std::runtime_error(zip_strerror(m_Zip.get()));

    // Reads until nothing comes, since only a read past the end checks the CRC.
    std::ofstream file(target, std::ios::binary | std::ios::trunc);
    const auto piece = std::make_unique_for_overwrite<char[]>(PieceBytes);
    for (zip_int64_t size = 0; file && (size = zip_fread(entry.get(), piece.get(), PieceBytes)) != 0;) {
        if (size < 0)
            throw std::runtime_error(zip_file_strerror(entry.get()));
        progress.ThrowIfCancelled();
        file.write(piece.get(), size);
    }

    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), "Could not write " + m_Paths[index]);
}

} // namespace Quarro
