/*
 * Rasterises shapes into a row-by-row array of float colours and encodes it as an 8-bit PNG. The
 * shape methods reduce a shape to a bounding box and a signed distance function and hand both to
 * Draw, which turns the distance at a pixel's centre into coverage and lays the colour on with
 * Over. A later shape covers an earlier one, while Fill overwrites what is there.
 */
#include "sandbox/content/kit/Picture.h"

#include "sandbox/content/kit/Palette.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Quarro::Sandbox {

namespace {

constexpr int Channels = 4;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    // The floor on the divisor lets a segment of no length work: the share becomes 0 and the
    // result is the distance to that one point, which Circle relies on.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f);
    return glm::distance(point, from + along * std::clamp(share, 0.0f, 1.0f));
}

float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& corners)
{
    float distance = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting from the last corner includes the edge that closes the outline, so there has to be
    // at least one corner.
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        distance = std::min(distance, DistanceToSegment(point, from, to));
        // An odd number of edges crossed to the right means inside. Level edges fail this test,
        // which keeps the divisor below from being zero.
        const bool spansRow = (from.y > point.y) != (to.y > point.y);
        if (spansRow && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
        from = to;
    }
    return inside ? -distance : distance;
}

Color Over(Color below, Color above, float coverage)
{
    const float share = above.A * coverage;
    const float alpha = share + below.A * (1 - share);
    // Colours are not premultiplied, hence the division: opaque paint at half coverage blends by
    // 0.5 / 1 over an opaque pixel, but by 0.5 / 0.5 over a clear one, whose hidden colour then
    // leaves no fringe.
    Color result = Blend(below, above, alpha > 0 ? share / alpha : 1.0f);
    result.A = alpha;
    return result;
}

} // namespace

Picture::Picture(int width, int height, Color background)
    : m_Width(width), m_Height(height), m_Pixels(static_cast<std::size_t>(width) * height, background)
{}

Picture& Picture::Rectangle(Vec2 min, Vec2 max, Color color, float cornerRadius)
{
    return Draw(min, max, color, [&](Vec2 point) {
        // Measures from a box shrunk by the radius: for corners (0, 0) and (10, 10) and radius 2,
        // the point (0, 0) gives (2, 2), and its length 2.83 less 2 puts it 0.83 outside.
        const Vec2 outside = glm::max(min - point, point - max) + cornerRadius;
        return glm::length(glm::max(outside, 0.0f)) + std::min(std::max(outside.x, outside.y), 0.0f) - cornerRadius;
    });
}

Picture& Picture::Circle(Vec2 center, float radius, Color color)
{
    return Line(center, center, 2 * radius, color);
}

Picture& Picture::Line(Vec2 from, Vec2 to, float width, Color color)
{
    return Draw(glm::min(from, to) - width / 2, glm::max(from, to) + width / 2, color,
                [&](Vec2 point) { return DistanceToSegment(point, from, to) - width / 2; });
}

Picture& Picture::Polygon(const std::vector<Vec2>& corners, Color color)
{
    Vec2 min = corners.front();
    Vec2 max = min;
    for (const Vec2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Draw(min, max, color, [&](Vec2 point) { return DistanceToPolygon(point, corners); });
}

Picture& Picture::Fill(const std::function<Color(Vec2)>& colorAt)
{
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x)
            Pixel(x, y) = colorAt((Vec2(x, y) + 0.5f) / Vec2(m_Width, m_Height));
    }
    return *this;
}

FileBytes Picture::ToPng() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(m_Pixels.size() * Channels);
    for (const Color& pixel : m_Pixels) {
        // Clamping comes before the cast, which is undefined for values a byte cannot hold; adding
        // a half rounds, so 0.5 becomes 128.
        for (const float channel : {pixel.R, pixel.G, pixel.B, pixel.A})
            bytes.push_back(static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f));
    }

    FileBytes png;
    const auto append = [](void* file, void* data, int size) {
        static_cast<FileBytes*>(file)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (stbi_write_png_to_func(append, &png, m_Width, m_Height, Channels, bytes.data(), m_Width * Channels) == 0)
        throw std::runtime_error("Cannot encode a picture");
    return png;
}

Picture& Picture::Draw(Vec2 min, Vec2 max, Color color, const std::function<float(Vec2)>& distanceAt)
{
    const glm::ivec2 first = glm::max(glm::ivec2(min) - 1, 0);
    const glm::ivec2 last = glm::min(glm::ivec2(max) + 1, glm::ivec2(m_Width - 1, m_Height - 1));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // An edge through the pixel's centre gives 0.5, and the ramp ends half a pixel to
            // either side, so the box above is widened to catch the soft rim.
            const float coverage = std::clamp(0.5f - distanceAt(Vec2(x, y) + 0.5f), 0.0f, 1.0f);
            Pixel(x, y) = Over(Pixel(x, y), color, coverage);
        }
    }
    return *this;
}

Color& Picture::Pixel(int x, int y)
{
    return m_Pixels[static_cast<std::size_t>(y) * m_Width + x];
}

} // namespace Quarro::Sandbox
