#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "sandbox/content/kit/FileBytes.h"

#include <functional>
#include <vector>

namespace Quarro::Sandbox {

/// A canvas with soft-edged shapes, each laid over what is there. Points are in pixels from the top left corner.
class Picture {
public:
    Picture(int width, int height, Color background = {0, 0, 0, 0});

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    Picture& Rectangle(Vec2 min, Vec2 max, Color color, float cornerRadius = 0.0f);
    Picture& Circle(Vec2 center, float radius, Color color);
    /// A line with round ends.
    Picture& Line(Vec2 from, Vec2 to, float width, Color color);
    Picture& Polygon(const std::vector<Vec2>& corners, Color color);
    /// Replaces every pixel by the colour at its centre, which is given from (0, 0) to (1, 1).
    Picture& Fill(const std::function<Color(Vec2 uv)>& colorAt);

    FileBytes ToPng() const;

private:
    /// Draws the shape whose signed distance (negative inside) is given, within a bounding rectangle.
    Picture& Draw(Vec2 min, Vec2 max, Color color, const std::function<float(Vec2)>& distanceAt);
    Color& Pixel(int x, int y);

    int m_Width;
    int m_Height;
    std::vector<Color> m_Pixels;
};

} // namespace Quarro::Sandbox
