/*
 * Draws the microphone and the radar's pictures in code, each 64 pixels square, and files them
 * under fixed asset addresses.
 */
#include "sandbox/content/interface/InterfacePictures.h"

#include "sandbox/content/kit/Picture.h"

namespace Quarro::Sandbox {

namespace {

constexpr int Side = 64;
constexpr Vec2 Middle(Side / 2.0f);
constexpr Color Night = Color::FromRgb(0x0D1120);
constexpr Color Green = Color::FromRgb(0x5FD68B);

Picture Microphone()
{
    Picture picture(Side, Side, Night.WithAlpha(0.0f));
    picture.Circle(Middle, 31.0f, Night).Circle(Middle, 28.0f, Green);
    // The cradle is a ring whose upper half is painted over.
    picture.Circle({32.0f, 30.0f}, 14.0f, Night).Circle({32.0f, 30.0f}, 10.5f, Green);
    // Later shapes cover earlier ones, so this has to come after the ring and before the
    // microphone's body, which it would otherwise wipe out.
    picture.Rectangle({16.0f, 14.0f}, {48.0f, 29.0f}, Green);
    picture.Line({32.0f, 18.0f}, {32.0f, 30.0f}, 13.0f, Night).Line({32.0f, 43.0f}, {32.0f, 51.0f}, 3.5f, Night);
    return picture;
}

Picture RadarBorders()
{
    Picture picture(Side, Side);
    picture.Fill([](Vec2 uv) {
        const Vec2 fromMiddle = glm::abs(uv - 0.5f);
        // Taking the larger of the two distances makes the frame square. Only what lies more than
        // 0.48 from the middle is opaque, a border of 0.02 * 64 = 1.28 pixels.
        return Night.WithAlpha(std::max(fromMiddle.x, fromMiddle.y) > 0.48f ? 1.0f : 0.0f);
    });
    return picture;
}

Picture RadarArrow()
{
    Picture picture(Side, Side);
    picture.Polygon({{32.0f, 4.0f}, {54.0f, 58.0f}, {32.0f, 46.0f}, {10.0f, 58.0f}}, Colors::White);
    return picture;
}

} // namespace

void AddInterfacePictures(ContentSet& content)
{
    content.AddPicture("Assets/Textures/Common/HUD/Microphone.png", Microphone());
    content.AddPicture("Assets/Textures/Common/Map/MiniMap Background.png", Picture(Side, Side, Night));
    content.AddPicture("Assets/Textures/Common/Map/MiniMap Borders.png", RadarBorders());
    content.AddPicture("Assets/Textures/Common/Map/MiniMap Player.png", RadarArrow());
}

} // namespace Quarro::Sandbox
