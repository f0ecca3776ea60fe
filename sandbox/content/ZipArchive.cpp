/*
 * Packs a map of files into a zip archive held in memory. Entries are registered first, compressed
 * when the archive is closed, and read back from the buffer afterwards. Any failing step throws.
 */
#include "sandbox/content/ZipArchive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace Quarro::Sandbox {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// 1 January 1980, the first day that the format can tell.
constexpr zip_uint16_t FixedDosDate = (1 << 5) | 1;
constexpr zip_uint32_t FastestCompression = 1;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("Cannot build a zip archive");
}

void AddEntry(zip_t* archive, const std::string& path, const FileBytes& bytes)
{
    // The final 0 leaves the bytes with the caller. They are read only at closing, so the map must
    // outlive that call.
    Source source(zip_source_buffer(archive, bytes.data(), bytes.size(), 0), zip_source_free);
    const zip_int64_t added = zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Require(added >= 0);
    // Only a successful add takes the source over; before that, a throw still frees it here.
    static_cast<void>(source.release()); // The archive owns it now.

    const auto index = static_cast<zip_uint64_t>(added);
    // A fixed date, 33 for month 1 and day 1, keeps the clock out of the bytes.
    Require(zip_file_set_dostime(archive, index, 0, FixedDosDate, 0) == 0);
    Require(zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, FastestCompression) == 0);
}

FileBytes ReadAll(zip_source_t* source)
{
    zip_stat_t status;
    Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
    FileBytes bytes(status.size, '\0');
    // A failed read gives -1, which the size check below also catches.
    const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    Require(count == std::ssize(bytes));
    return bytes;
}

} // namespace

FileBytes ZipArchive(const std::map<std::string, FileBytes>& files)
{
    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    Require(archive != nullptr);
    // Without this extra reference, closing would free the buffer before ReadAll gets to it.
    zip_source_keep(memory.get()); // Closing the archive gives up one reference.

    for (const auto& [path, bytes] : files)
        AddEntry(archive.get(), path, bytes);
    // On failure the archive stays ours, and zip_discard frees it.
    Require(zip_close(archive.get()) == 0);
    static_cast<void>(archive.release()); // Closing has freed it.
    return ReadAll(memory.get());
}

} // namespace Quarro::Sandbox
