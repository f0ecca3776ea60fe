#pragma once

#include "engine/assets/Resource.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Quarro {

class AssetSource;

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Smooth, Nearest };

/// A picture. A subclass that lives only on the GPU leaves `Pixels` empty.
class Texture : public Resource {
public:
    static constexpr int BytesPerPixel = 4;
    static constexpr int MaxSize = 8192;

    Texture() = default;
    /// Transparent black.
    Texture(int width, int height);

    /// Decodes a PNG or JPEG file; throws `AssetError` for anything else.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> file);
    static std::shared_ptr<Texture> Load(AssetSource& source);

    int Width = 0;
    int Height = 0;
    /// sRGB red, green, blue and straight alpha; the top row comes first.
    std::vector<std::uint8_t> Pixels;
    TextureWrap Wrap = TextureWrap::Repeat;
    TextureFilter Filter = TextureFilter::Smooth;
};

} // namespace Quarro
