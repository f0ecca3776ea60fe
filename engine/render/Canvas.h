#pragma once

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Quarro {

class Font;
class Texture;

/// How a box is filled. Lengths are pixels.
struct BoxStyle {
    /// Multiplies the picture, when there is one.
    Color Tint = Colors::White;
    std::shared_ptr<Texture> Picture;
    /// The part of the picture that fills the box, 0 to 1 from its top left.
    Rect Region{0.0f, 0.0f, 1.0f, 1.0f};
    float CornerRadius = 0.0f;
    /// Above 0, only a frame of this width is drawn, inside the box.
    float BorderWidth = 0.0f;
    /// Degrees clockwise about the centre.
    float Rotation = 0.0f;
};

struct TextStyle {
    float Size = 16.0f;
    /// Stretches the glyphs of that size, and their outline.
    float Scale = 1.0f;
    Color Tint = Colors::White;
    bool Bold = false;
    /// A rim that keeps text legible over any background.
    float OutlineWidth = 0.0f;
    Color OutlineColor = Colors::Black;
};

/// A list of flat things to draw, each over the ones before. Pixels count from the top left. Filling it needs no
/// graphics; neighbours that share a picture and a clip become one draw, along with the plain boxes among them.
class Canvas {
public:
    struct Vertex {
        Vec2 Position;
        Vec2 TexCoord;
        Vec4 Tint;
        Vec2 FromCenter;
        Vec2 HalfSize;
        float CornerRadius = 0.0f;
        float BorderWidth = 0.0f;
    };

    struct Batch {
        std::shared_ptr<Texture> Picture;
        std::optional<Rect> Clip;
        std::size_t FirstVertex = 0;
        std::size_t VertexCount = 0;
    };

    explicit Canvas(const Vec2& size) : m_Size(size) {}

    Vec2 Size() const { return m_Size; }

    /// Starts afresh, keeping its memory: a crowd of labels is megabytes of vertices in every frame.
    void Clear(const Vec2& size);

    void DrawBox(const Rect& box, const BoxStyle& style);
    /// Draws one line of UTF-8 as it stands, from a pen on the baseline. Returns how far the pen moved.
    float DrawText(Font& font, std::string_view text, const Vec2& pen, const TextStyle& style);

    /// Until the matching `PopClip`, nothing shows outside this rectangle or outside earlier ones.
    void PushClip(const Rect& clip);
    void PopClip() { m_Clips.pop_back(); }

    /// Three vertices a triangle.
    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<Batch>& Batches() const { return m_Batches; }

private:
    float DrawGlyphs(Font& font, std::u32string_view text, Vec2 pen, const TextStyle& style, const Color& tint,
                     float spread);
    Batch& BatchFor(const std::shared_ptr<Texture>& picture);

    Vec2 m_Size;
    std::vector<Vertex> m_Vertices;
    std::vector<Batch> m_Batches;
    std::vector<Rect> m_Clips;
};

} // namespace Quarro
