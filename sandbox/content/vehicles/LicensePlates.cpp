#include "engine/base/Files.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Picture.h"
#include "sandbox/content/vehicles/Tuning.h"

#include <fmt/format.h>

namespace Quarro::Sandbox {

namespace {

using namespace Palette;

/// Taller than a real plate, so that these fonts' capitals come out in its middle.
constexpr Vec2 Size{520, 140};
constexpr float Rim = 4.0f;

Picture Blank(Color face, Color ink)
{
    Picture plate(static_cast<int>(Size.x), static_cast<int>(Size.y), ink);
    return plate.Rectangle(Vec2(Rim), Size - Rim, face, 10);
}

/// Stripes of one height, from the top.
Picture& AddFlag(Picture& plate, Vec2 min, Vec2 size, std::initializer_list<Color> stripes)
{
    const Vec2 stripe(size.x, size.y / static_cast<float>(stripes.size()));
    for (const Color& color : stripes) {
        plate.Rectangle(min, min + stripe, color);
        min.y += stripe.y;
    }
    return plate;
}

/// With a box on the right for the region.
Picture Divided(Color face, Color ink)
{
    Picture plate = Blank(face, ink);
    plate.Line({386, 0}, {386, Size.y}, 3, ink);
    return AddFlag(plate, {422, 94}, {48, 30}, {Silver, Blue, Red});
}

/// With a band on the left for the country.
Picture Banded(Color band, std::initializer_list<Color> flag)
{
    Picture plate = Blank(White, Black);
    plate.Rectangle(Vec2(Rim), {34, Size.y - Rim}, band);
    return AddFlag(plate, {8, 26}, {22, 30}, flag);
}

void AddBackground(ContentSet& content, std::string_view name, const Picture& picture)
{
    content.AddPicture(fmt::format("Assets/Textures/Common/License Plates/{}.png", name), picture);
}

} // namespace

void AddLicensePlates(ContentSet& content)
{
    AddBackground(content, "None", Picture(8, 2));
    AddBackground(content, "RU", Divided(White, Black));
    AddBackground(content, "Police", Divided(Blue, White));
    AddBackground(content, "Taxi", Divided(Yellow, Black));
    AddBackground(content, "KZ", Banded(White, {Sky, Yellow, Sky}));
    AddBackground(content, "BY", Banded(White, {Red, Red, Green}));
    AddBackground(content, "UA", Banded(Navy, {Blue, Yellow}));
    AddBackground(content, "Custom", Blank(Cream, Teal));

    content.AddJson("Assets/Materials/Common/License Plates/Opaque.mat", {{"blend", "Opaque"}});
    content.AddJson("Assets/Materials/Common/License Plates/Transparent.mat", {{"blend", "Alpha"}});

    // Free fonts that every installation has stand in under the names that the client asks for.
    const std::filesystem::path fonts = "/usr/share/fonts/truetype";
    content.Add("Assets/Fonts/RoadNumbers2.0.ttf", Files::Read(fonts / "liberation/LiberationSansNarrow-Bold.ttf"));
    content.Add("Assets/Fonts/Roboto-Medium.ttf", Files::Read(fonts / "dejavu/DejaVuSans.ttf"));
}

} // namespace Quarro::Sandbox
