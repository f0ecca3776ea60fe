/*
 * Decodes PNG and JPEG files into pixels held in memory. `Load` takes the bytes from the source
 * and names the result, while `Decode` needs only the bytes. Checks run from cheap to costly:
 * signature, header, size limit, then the full decoding.
 */
#include "engine/assets/Texture.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"

#include <fmt/format.h>
#include <stb_image.h>

#include <algorithm>
#include <limits>

namespace Quarro {
namespace {

bool StartsWith(std::span<const std::uint8_t> file, std::initializer_list<std::uint8_t> signature)
{
    return file.size() >= signature.size() && std::equal(signature.begin(), signature.end(), file.begin());
}

/// The decoder knows many more formats, which are no part of the content contract.
bool IsPngOrJpeg(std::span<const std::uint8_t> file)
{
    return StartsWith(file, {0x89, 'P', 'N', 'G'}) || StartsWith(file, {0xFF, 0xD8, 0xFF});
}

} // namespace

// Both sides are widened before multiplying, so the product is not computed in int.
Texture::Texture(int width, int height)
    : Width(width),
      Height(height),
      Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel)
{}

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> file)
{
    // The decoder takes the length as an int, so a longer file is refused before the cast below.
    if (!IsPngOrJpeg(file) || file.size() > std::numeric_limits<int>::max())
        throw AssetError("the picture is neither PNG nor JPEG");

    const int length = static_cast<int>(file.size());
    int width = 0;
    int height = 0;
    // This reads only the header, so an oversized picture is refused before memory is spent on its
    // pixels.
    if (stbi_info_from_memory(file.data(), length, &width, &height, nullptr) == 0)
        throw AssetError("the picture's header is damaged");
    if (width > MaxSize || height > MaxSize)
        throw AssetError(fmt::format("the picture is {} by {} pixels, over the limit of {}", width, height, MaxSize));

    // Asking for `BytesPerPixel` channels makes the buffer match `Pixels` whatever the file holds.
    // The pointer frees it even if creating the texture throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), length, &width, &height, nullptr, BytesPerPixel), &stbi_image_free);
    if (!pixels)
        throw AssetError("the picture is damaged");

    auto texture = std::make_shared<Texture>(width, height);
    std::copy_n(pixels.get(), texture->Pixels.size(), texture->Pixels.begin());
    return texture;
}

std::shared_ptr<Texture> Texture::Load(AssetSource& source)
{
    std::shared_ptr<Texture> texture = Decode(source.Bytes());
    texture->Name = source.Stem();
    return texture;
}

} // namespace Quarro
