/*
 * Decodes a sound file held in memory into interleaved floats. Decode has libsndfile open the
 * bytes through MemoryFile's callbacks, checks the channels and the rate, and only then reads the
 * samples piece by piece; what it cannot use ends in an AssetError.
 */
#include "engine/sound/AudioClip.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/base/Math.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Quarro {
namespace {

// Counts the values of all channels: 67,108,864 floats take 256 MiB and last about 699 seconds in
// stereo at 48 kHz.
constexpr std::size_t MaxSamples = 64 * 1024 * 1024;
constexpr int MaxSampleRate = 192000;

/// Lets libsndfile read from memory.
struct MemoryFile {
    std::span<const std::uint8_t> Bytes;
    sf_count_t Position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Size(void* self) { return std::ssize(Of(self).Bytes); }
    static sf_count_t Tell(void* self) { return Of(self).Position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self)
    {
        const sf_count_t origin = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? Tell(self) : Size(self));
        // Keeps Position between 0 and the size, which Read relies on: in 100 bytes, a step of 20
        // from 90 ends at 100.
        return Of(self).Position = origin + std::clamp(offset, -origin, Size(self) - origin);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self)
    {
        count = std::clamp<sf_count_t>(count, 0, Size(self) - Tell(self));
        std::copy_n(Of(self).Bytes.begin() + Tell(self), count, static_cast<std::uint8_t*>(target));
        Of(self).Position += count;
        return count;
    }
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(MemoryFile& memory, SF_INFO& info)
{
    // Opening keeps its error in a global.
    static std::mutex opening;
    // Held until sf_strerror has read that global, or another thread's failure could replace the
    // message.
    const std::scoped_lock lock(opening);

    SF_VIRTUAL_IO access{MemoryFile::Size, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SoundFile sound(sf_open_virtual(&access, SFM_READ, &info, &memory), &sf_close);
    if (!sound)
        throw AssetError(std::string("not a sound: ") + sf_strerror(nullptr));
    return sound;
}

/// Goes by what can be read, since the header's length may lie.
std::vector<float> ReadSamples(SNDFILE& sound)
{
    std::vector<float> samples;
    // sf_read_float takes whole frames only, and 16384 values are that for one or two channels.
    std::vector<float> piece(16 * 1024);
    for (sf_count_t count; (count = sf_read_float(&sound, piece.data(), std::ssize(piece))) > 0;) {
        // Tested before a piece is added, so the result can exceed the limit by less than one
        // piece.
        if (samples.size() >= MaxSamples)
            throw AssetError("the sound is too long");
        for (const float sample : std::span(piece).first(count))
            samples.push_back(Math::IsFinite(sample) ? Math::Clamp(sample, -1.0f, 1.0f) : 0.0f);
    }
    return samples;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> file, std::string name)
{
    // Declared before the sound, which holds a pointer to it and is closed first.
    MemoryFile memory{file};
    SF_INFO info{};
    const SoundFile sound = Open(memory, info);
    // A zero let through here would have Length or Frames divide by zero.
    if (info.channels < 1 || info.channels > 2 || info.samplerate < 1 || info.samplerate > MaxSampleRate)
        throw AssetError("a sound has one or two channels, at up to 192 kHz");

    return std::make_shared<AudioClip>(std::move(name), info.samplerate, info.channels, ReadSamples(*sound));
}

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& source)
{
    return Decode(source.Bytes(), source.Stem());
}

} // namespace Quarro
