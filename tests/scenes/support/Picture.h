#pragma once

#include "engine/assets/Texture.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"

#include <functional>

namespace Quarro::Testing {

/// What the window showed. Places and areas are shares of its size, from the top left corner.
class Picture {
public:
    static constexpr Rect Whole{0.0f, 0.0f, 1.0f, 1.0f};

    explicit Picture(const Texture& texture);

    Color At(float x, float y) const;
    Color MeanColor(const Rect& area = Whole) const;
    /// 0 to 1.
    float Brightness(const Rect& area = Whole) const;
    /// The share of the area's pixels that pass the test.
    float Share(const std::function<bool(const Color&)>& test, const Rect& area = Whole) const;
    /// The share of the area's pixels that differ visibly from those of another picture of the same size.
    float DifferenceFrom(const Picture& other, const Rect& area = Whole) const;
    /// How many colours the area has, told apart by four bits a channel. A blank picture has one.
    int CountColors(const Rect& area = Whole) const;

private:
    std::vector<std::size_t> PixelsOf(const Rect& area) const;

    int m_Width;
    int m_Height;
    std::vector<Color> m_Pixels;
};

} // namespace Quarro::Testing
