/*
 * Draws text into textures pixel by pixel with glyphs cut from one picture, and finds cameras and
 * their rays. GetPixel and SetPixel both go through PixelAt, which settles the row order and the
 * bounds for them. The glyph picture and the finished text textures are kept in function statics
 * without a lock, which is why one thread must do all the calls.
 */
#include "client/core/helpers/general/Pictures.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <map>

namespace Quarro::F {
namespace {

// Text that does not fit is cut off. With glyphs 10 wide and a left margin of 5, the tenth letter
// starts at column 95 and loses its right half.
constexpr int TextTextureSize = 100;
constexpr Vec2i TextMargin{5, 10};

std::uint8_t* PixelAt(Texture& texture, int x, int y)
{
    if (x < 0 || x >= texture.Width || y < 0 || y >= texture.Height)
        return nullptr;
    // Rows are stored from the top while callers count from the bottom: at a height of 100, y = 0
    // is stored row 99.
    return &texture.Pixels.at(((texture.Height - 1 - y) * texture.Width + x) * Texture::BytesPerPixel);
}

Color GetPixel(Texture& texture, int x, int y)
{
    const std::uint8_t* pixel = PixelAt(texture, x, y);
    // Outside the picture everything reads as clear, so a character without a glyph there needs no
    // check of its own.
    return pixel ? Color::FromVector(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f) : Colors::Clear;
}

void SetPixel(Texture& texture, int x, int y, const Color& color)
{
    std::uint8_t* pixel = PixelAt(texture, x, y);
    // A null pixel ends the loop at once, which drops writes outside the texture. Clamping comes
    // first because a channel above 1 would not fit in a byte.
    for (int channel = 0; pixel && channel < Texture::BytesPerPixel; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(Math::RoundToInt(Math::Clamp01(color.ToVector()[channel]) * 255.0f));
}

Texture& GlyphPicture()
{
    static std::optional<Texture> font;
    // A failed load throws before anything is stored, so the next call tries again.
    if (!font) {
        const AssetHandle<Texture> handle = Assets::Load<Texture>("chipfont");
        const std::shared_ptr<Texture> loaded = handle.GetBlocking();
        if (!loaded)
            throw AssetError(handle.Error());
        // Copies the pixels, so the picture does not depend on the loaded asset staying alive.
        font.emplace(loaded->Width, loaded->Height).Pixels = loaded->Pixels;
        Log::Info("Loaded chipfont!");
    }
    return *font;
}

} // namespace

std::shared_ptr<Texture> CreateTexture(int width, int height, const Color& color)
{
    auto texture = std::make_shared<Texture>(width, height);
    for (int index = 0; index < width * height; ++index)
        SetPixel(*texture, index % width, index / width, color);
    return texture;
}

Vec2 GetSize(const Texture& texture)
{
    return Vec2i(texture.Width, texture.Height);
}

// Returns the colours and draws nothing, row by row from the bottom. For '2' at a width of 8,
// index 9 reads column 17 of row 1.
std::vector<Color> WriteLetterToTexture(char letter, int fontWidth, int fontHeight)
{
    std::vector<Color> pixels;
    for (int index = 0; index < fontWidth * fontHeight; ++index)
        pixels.push_back(GetPixel(GlyphPicture(), (letter - '0') * fontWidth + index % fontWidth, index / fontWidth));
    return pixels;
}

void WriteTextToTexture(std::string_view text, Texture& texture, int fontWidth, int fontHeight)
{
    Texture& font = GlyphPicture();
    int left = TextMargin.x;
    for (const char letter : text) {
        for (int x = 0; x < fontWidth; ++x) {
            for (int y = font.Height; y > font.Height - fontHeight; --y)
                SetPixel(texture, left + x, TextMargin.y + y, GetPixel(font, (letter - '0') * fontWidth + x, y));
        }
        // Moves on for characters without a glyph too. A space lies 16 places before '0', so its
        // columns are negative and it comes out as a clear gap.
        left += fontWidth;
    }
    texture.MarkChanged();
}

std::shared_ptr<Texture> TextToTexture(const std::string& text, int fontWidth, int fontHeight)
{
    static std::map<std::string, std::shared_ptr<Texture>> Texturemap;
    if (!Texturemap.contains(text)) {
        const auto texture = std::make_shared<Texture>(TextTextureSize, TextTextureSize);
        WriteTextToTexture(text, *texture, fontWidth, fontHeight);
        // Stored only once the drawing is done: if the glyph picture is missing, the throw leaves
        // no entry behind.
        Texturemap[text] = texture;
    }
    return Texturemap[text];
}

Ray GetRayFromCenter(const Camera& camera)
{
    return camera.ViewportPointToRay({0.5f, 0.5f});
}

Camera* FindMainCameraEvenIfDisabled()
{
    Camera* camera = Camera::Main();
    for (const SceneObject* root : Scene::Get().Roots()) {
        // The first root with a camera settles it, and later roots are passed over. Null remains
        // when the scene has none.
        if (!camera)
            camera = root->GetComponentInTree<Camera>(Inactive::Include);
    }
    return camera;
}

} // namespace Quarro::F
