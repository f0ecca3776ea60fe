/*
 * Reads colours out of captured pictures so that tests can compare them as numbers. Places and
 * regions come in as shares of the picture, become whole pixels, and go through one bounds-checked
 * pixel read.
 */
#include "tests/engine/render/Pictures.h"

#include "engine/render/Png.h"
#include "tests/support/Paths.h"

#include <fmt/format.h>

namespace Quarro::Testing {

namespace {

// A distance between colours whose channels run from 0 to 1. In one channel alone, 10 steps of 255
// (0.039) pass as equal and 11 (0.043) count as changed.
constexpr float VisibleDifference = 0.04f;

Vec3 PixelAt(const Texture& picture, int x, int y)
{
    const std::size_t first = (static_cast<std::size_t>(y) * picture.Width + x) * Texture::BytesPerPixel;
    return Vec3(picture.Pixels.at(first), picture.Pixels.at(first + 1), picture.Pixels.at(first + 2)) / 255.0f;
}

} // namespace

Vec3 ColorAt(const Texture& picture, const Vec2& place)
{
    const Vec2i pixel(place * Vec2(picture.Width, picture.Height));
    return PixelAt(picture, pixel.x, pixel.y);
}

Vec3 MeanColor(const Texture& picture, const Rect& region)
{
    const Vec2i min(region.Min() * Vec2(picture.Width, picture.Height));
    // The end is exclusive, and the region must cover at least one whole pixel, or the mean
    // divides by zero.
    const Vec2i end(region.Max() * Vec2(picture.Width, picture.Height));
    glm::dvec3 sum;
    for (int y = min.y; y < end.y; ++y) {
        for (int x = min.x; x < end.x; ++x)
            sum += PixelAt(picture, x, y);
    }
    return sum / static_cast<double>((end.x - min.x) * (end.y - min.y));
}

float Brightness(const Vec3& color)
{
    return (color.r + color.g + color.b) / 3.0f;
}

float ShareChanged(const Texture& before, const Texture& after)
{
    int changed = 0;
    for (int y = 0; y < before.Height; ++y) {
        for (int x = 0; x < before.Width; ++x)
            changed += glm::distance(PixelAt(before, x, y), PixelAt(after, x, y)) > VisibleDifference;
    }
    return static_cast<float>(changed) / static_cast<float>(before.Width * before.Height);
}

void SavePicture(const Texture& picture, std::string_view name)
{
    Png::Write(PicturesFolder() / fmt::format("{}.png", name), picture);
}

} // namespace Quarro::Testing
