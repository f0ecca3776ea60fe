/*
 * Turns a texture into a list of colours, row by row, and measures areas of it. Each measurement
 * asks `PixelsOf` for the indices of an area's pixels, then averages, tests or counts them.
 */
#include "tests/scenes/support/Picture.h"

#include <algorithm>
#include <set>

namespace Quarro::Testing {
namespace {

// The length of the difference over all four channels. In a single channel, 16 steps of 255
// (0.063) exceed it and 15 (0.059) do not.
constexpr float VisibleDifference = 0.06f;

int ToPixel(float share, int size)
{
    // In a width of 100, a share of 1.0 gives 100, which is clamped to the last pixel, 99.
    return std::clamp(static_cast<int>(share * static_cast<float>(size)), 0, size - 1);
}

float ShareOf(const std::vector<std::size_t>& pixels, const std::function<bool(std::size_t)>& test)
{
    return static_cast<float>(std::ranges::count_if(pixels, test)) / static_cast<float>(pixels.size());
}

} // namespace

Picture::Picture(const Texture& texture) : m_Width(texture.Width), m_Height(texture.Height)
{
    for (std::size_t first = 0; first < texture.Pixels.size(); first += Texture::BytesPerPixel) {
        const std::uint8_t* const pixel = &texture.Pixels[first];
        m_Pixels.push_back(Color::FromVector(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f));
    }
}

Color Picture::At(float x, float y) const
{
    // An area without size still covers one pixel, as `PixelsOf` includes both ends.
    return MeanColor({x, y, 0.0f, 0.0f});
}

Color Picture::MeanColor(const Rect& area) const
{
    const std::vector<std::size_t> pixels = PixelsOf(area);
    glm::dvec4 sum(0.0);
    for (const std::size_t pixel : pixels)
        sum += m_Pixels[pixel].ToVector();
    return Color::FromVector(sum / static_cast<double>(pixels.size()));
}

float Picture::Brightness(const Rect& area) const
{
    const Color mean = MeanColor(area);
    return (mean.R + mean.G + mean.B) / 3.0f;
}

float Picture::Share(const std::function<bool(const Color&)>& test, const Rect& area) const
{
    return ShareOf(PixelsOf(area), [&](std::size_t pixel) { return test(m_Pixels[pixel]); });
}

float Picture::DifferenceFrom(const Picture& other, const Rect& area) const
{
    return ShareOf(PixelsOf(area), [&](std::size_t pixel) {
        // `at` throws if the other picture has too few pixels.
        return glm::length((m_Pixels[pixel] - other.m_Pixels.at(pixel)).ToVector()) > VisibleDifference;
    });
}

int Picture::CountColors(const Rect& area) const
{
    // Cuts a channel to 0 through 15: 0.5 becomes 7, and only full strength reaches 15.
    const auto level = [](float channel) { return static_cast<int>(channel * 15.0f); };
    std::set<std::array<int, 3>> colors;
    for (const std::size_t pixel : PixelsOf(area))
        colors.insert({level(m_Pixels[pixel].R), level(m_Pixels[pixel].G), level(m_Pixels[pixel].B)});
    return static_cast<int>(colors.size());
}

std::vector<std::size_t> Picture::PixelsOf(const Rect& area) const
{
    std::vector<std::size_t> pixels;
    // Both ends belong to the area, so the left half of 100 columns is 0 through 50. An area whose
    // size is not negative thus has at least one pixel, and the averages never divide by zero.
    for (int y = ToPixel(area.Y, m_Height); y <= ToPixel(area.Max().y, m_Height); ++y) {
        for (int x = ToPixel(area.X, m_Width); x <= ToPixel(area.Max().x, m_Width); ++x)
            pixels.push_back(static_cast<std::size_t>(y * m_Width + x));
    }
    return pixels;
}

} // namespace Quarro::Testing
