#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quarro {

class AssetSource;

/// A decoded sound. It never changes once it is shared.
struct AudioClip {
    std::string Name;
    int SampleRate = 48000;
    int Channels = 1;           ///< 1 or 2.
    std::vector<float> Samples; ///< -1 to 1, the channels interleaved.

    /// In seconds.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(SampleRate); }
    std::size_t Frames() const { return Samples.size() / static_cast<std::size_t>(Channels); }

    /// Decodes WAV, Ogg or MP3, on any thread. Throws `AssetError` for anything else, and beyond about twelve minutes.
    static std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> file, std::string name);
    static std::shared_ptr<AudioClip> Load(AssetSource& source);
};

} // namespace Quarro
