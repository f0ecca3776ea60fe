/*
 * Encodes mono float samples with libsndfile into memory instead of a disk file. EncodeSoundFile
 * opens a virtual file whose callbacks work on a MemoryFile, writes the samples, closes it and
 * returns the bytes. Ogg output then passes through FixOggSerial, which has to recompute the
 * checksum of the pages it changes.
 */
#include "sandbox/content/kit/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace Quarro::Sandbox {

namespace {

/// Where libsndfile writes instead of a disk.
struct MemoryFile {
    FileBytes Bytes;
    sf_count_t Position = 0;

    static MemoryFile& From(void* user) { return *static_cast<MemoryFile*>(user); }
    static sf_count_t Length(void* user) { return static_cast<sf_count_t>(From(user).Bytes.size()); }
    static sf_count_t Tell(void* user) { return From(user).Position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* user)
    {
        const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(user) : Length(user);
        return From(user).Position = origin + offset;
    }

    static sf_count_t Write(const void* data, sf_count_t count, void* user)
    {
        MemoryFile& file = From(user);
        // Grows the file just when the write reaches past its end. When libsndfile goes back to
        // complete a header, the bytes after it therefore stay.
        file.Bytes.resize(static_cast<std::size_t>(std::max(Length(user), file.Position + count)));
        std::memcpy(file.Bytes.data() + file.Position, data, static_cast<std::size_t>(count));
        file.Position += count;
        return count;
    }
};

int FormatCode(SoundFormat format)
{
    if (format == SoundFormat::Ogg)
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    if (format == SoundFormat::Mp3)
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

// The CRC-32 of the Ogg format: highest bit first, starting at 0 and without a final inversion, so
// the usual zlib CRC-32 cannot replace it.
std::uint32_t OggChecksum(std::string_view page)
{
    constexpr std::uint32_t Polynomial = 0x04C11DB7;
    std::uint32_t sum = 0;
    for (const char byte : page) {
        sum ^= static_cast<std::uint32_t>(static_cast<std::uint8_t>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit)
            sum = (sum << 1) ^ ((sum >> 31) != 0 ? Polynomial : 0);
    }
    return sum;
}

/// libsndfile draws an Ogg stream's serial number from the clock; this gives every page the same one instead.
void FixOggSerial(FileBytes& file)
{
    constexpr std::size_t SerialOffset = 14;
    constexpr std::size_t ChecksumOffset = 22;
    constexpr std::size_t HeaderSize = 27;
    const auto byteAt = [&](std::size_t at) { return static_cast<std::uint8_t>(file[at]); };
    const auto put = [&](std::size_t at, std::uint32_t value) { std::memcpy(&file[at], &value, sizeof value); };

    for (std::size_t page = 0; page + HeaderSize <= file.size();) {
        // The last header byte counts the segments, and a table of their sizes follows it. Two
        // segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
        const std::size_t segments = byteAt(page + HeaderSize - 1);
        std::size_t size = HeaderSize + segments;
        for (std::size_t segment = 0; segment < segments; ++segment)
            size += byteAt(page + HeaderSize + segment);

        put(page + SerialOffset, 1);
        // The checksum covers the whole page with its own field set to zero, so the new serial and
        // this zero must be in place before the sum is taken.
        put(page + ChecksumOffset, 0);
        put(page + ChecksumOffset, OggChecksum(std::string_view(file).substr(page, size)));
        page += size;
    }
}

} // namespace

FileBytes EncodeSoundFile(std::span<const float> samples, int sampleRate, SoundFormat format)
{
    // Opening a file writes to libsndfile's globals, and so does the MP3 encoder.
    static std::mutex encoderMutex;
    const std::scoped_lock lock(encoderMutex);

    // Declared before the file handle so that it is destroyed after it: closing the handle, even
    // while an exception passes, may still write here.
    MemoryFile memory;
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, nullptr, MemoryFile::Write, MemoryFile::Tell};
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = FormatCode(format);
    std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_WRITE, &info, &memory), sf_close);
    // No handle exists after a failed open, and a null one asks libsndfile for that error.
    if (!file)
        throw std::runtime_error(std::string("Cannot encode a sound: ") + sf_strerror(nullptr));

    // Samples beyond -1 and 1 are held at the limit instead of wrapping round when they become
    // integers.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto count = static_cast<sf_count_t>(samples.size());
    if (sf_write_float(file.get(), samples.data(), count) != count)
        throw std::runtime_error(std::string("Cannot encode a sound: ") + sf_strerror(file.get()));
    // Closing flushes the encoder and completes the headers, so the bytes are not final until this
    // has run.
    file.reset();

    if (format == SoundFormat::Ogg)
        FixOggSerial(memory.Bytes);
    return std::move(memory.Bytes);
}

} // namespace Quarro::Sandbox
