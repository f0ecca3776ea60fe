/*
 * Writes the settings of the sky, the light and the clear weather as JSON, and paints the moon's
 * picture. One table of moods feeds most of it: a curve or gradient is made by taking one member
 * from every mood, keyed by that mood's solar time. SkyConfig and LightingConfig assemble those
 * lists, and AddAmbience stores them in the content set together with the moon.
 */
#include "sandbox/content/sky/Ambience.h"

#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Picture.h"

#include <array>

namespace Quarro::Sandbox {

namespace {

// Used both in the sky's settings and for storing the picture, so the two cannot drift apart.
constexpr const char* MoonAddress = "Assets/Textures/Sky/Moon.png";
constexpr int SkyStops = 6;

/// The look of the world with the sun at one height; 0.476 is on the horizon. Colours are 0xRRGGBB.
struct Mood {
    // Becomes the time of every key made from this mood. The rows rise from 0.36 to 0.87, which
    // puts the keys in order of time.
    float SolarTime;
    /// From the horizon up, towards the sun and away from it.
    std::array<std::uint32_t, SkyStops> Front;
    // The last stop equals the last one of Front in every mood, so the two sides meet in one
    // colour overhead. At night all six stops agree.
    std::array<std::uint32_t, SkyStops> Back;
    std::uint32_t Sun;
    // Zero in the first two moods, strongest at 1.45 in the golden hour, and down to 0.78 at the
    // highest sun.
    float SunIntensity;
    float Halo;
    std::uint32_t Ambient;
    std::uint32_t Clouds;
    float Stars;
};

// clang-format off
constexpr Mood Moods[] = {
    // Night
    {0.36f, {0x1D2947, 0x172241, 0x111A36, 0x0B1229, 0x070C1F, 0x050918},
            {0x1D2947, 0x172241, 0x111A36, 0x0B1229, 0x070C1F, 0x050918}, 0xFF6A3A, 0.0f, 0.0f, 0x394468, 0x252E4A, 1.0f},
    // Twilight
    {0.43f, {0x94565A, 0x6B4866, 0x403A68, 0x232A58, 0x161E44, 0x101738},
            {0x33365C, 0x2E335C, 0x242C56, 0x1A234B, 0x131A3E, 0x101738}, 0xFF6A3A, 0.0f, 0.25f, 0x4A4F78, 0x5C4A6C, 0.5f},
    // Sunrise
    {0.475f, {0xFF9A58, 0xF79A6E, 0xCE8E8C, 0x7A72A6, 0x42508F, 0x2E3E7A},
             {0xA08098, 0xB4849E, 0x8476A4, 0x545E9A, 0x384888, 0x2E3E7A}, 0xFF9552, 0.5f, 0.7f, 0x706C92, 0xFFAE96, 0.0f},
    // The golden hour
    {0.53f, {0xFFD49C, 0xF8D2AC, 0xCCC6CC, 0x84A4DA, 0x5680CE, 0x426CC0},
            {0xE0CCC4, 0xC8C8D8, 0x9CB4E0, 0x6E98DA, 0x507CCC, 0x426CC0}, 0xFFCE92, 1.45f, 0.6f, 0x8088AA, 0xFFE6CE, 0.0f},
    // Day
    {0.63f, {0xD8E8F2, 0xC2DCF4, 0x9CC8F5, 0x70AAF0, 0x508CE6, 0x4078D9},
            {0xCAE0F2, 0xB0D4F5, 0x88BEF5, 0x60A0EE, 0x4886E4, 0x4078D9}, 0xFFF3DC, 1.05f, 0.4f, 0x949EB6, 0xFFFFFF, 0.0f},
    // The sun at its highest
    {0.87f, {0xD2E6F4, 0xBADAF5, 0x94C4F5, 0x6AA6F0, 0x4C8AE6, 0x3E76D9},
            {0xCAE0F2, 0xB0D4F5, 0x88BEF5, 0x60A0EE, 0x4886E4, 0x3E76D9}, 0xFFF8EA, 0.78f, 0.35f, 0x9CA4B8, 0xFFFFFF, 0.0f},
};
// clang-format on

Json Key(float time, float value)
{
    return Json::array({time, value});
}

// The overload is picked by the type of the second argument: a float gives a pair, an unsigned
// colour gives a time and three channels. Colour literals passed here need their u suffix, as a
// plain int would be ambiguous between the two.
Json Key(float time, std::uint32_t rgb)
{
    const Color color = Color::FromRgb(rgb);
    return Json::array({time, color.R, color.G, color.B});
}

/// A curve or a gradient through one value of every mood.
template <class Pick>
Json ThroughTheDay(Pick pick)
{
    Json keys = Json::array();
    // std::invoke accepts a pointer to a member as well as a lambda, so a plain field and one stop
    // of an array take the same path.
    for (const Mood& mood : Moods)
        keys.push_back(Key(mood.SolarTime, std::invoke(pick, mood)));
    return keys;
}

// Turns the table on its side: the moods hold six stops each, while the result holds one gradient
// through the day for each stop. The first gradient of Front starts with 0x1D2947 at 0.36 and goes
// on to 0x94565A at 0.43.
Json SkyGradients(std::array<std::uint32_t, SkyStops> Mood::* side)
{
    Json gradients = Json::array();
    for (int stop = 0; stop < SkyStops; ++stop)
        gradients.push_back(ThroughTheDay([&](const Mood& mood) { return (mood.*side)[stop]; }));
    return gradients;
}

Json SkyConfig()
{
    return {
        {"frontColorGradients", SkyGradients(&Mood::Front)},
        {"backColorGradients", SkyGradients(&Mood::Back)},
        {"frontBackDistribution", {0.06, 0.16, 0.35, 0.65}},
        {"intensity", 1},
        {"intensityCurve", Json::array({Key(0.0f, 1.0f)})},
        {"mieScatteringIntensityCurve", ThroughTheDay(&Mood::Halo)},
        {"starIntensityCurve", ThroughTheDay(&Mood::Stars)},
        {"sunDiscColorGradient", ThroughTheDay(&Mood::Sun)},
        {"moonColorGradient", Json::array({Key(0.3f, 0xF2F4FFu), Key(0.47f, 0xFFE2C4u)})},
        {"moonPhase", 0.42},
        {"moonScale", 1.3},
        {"sunScale", 1},
        {"moonTexture", MoonAddress},
        {"clouds", {{"color", ThroughTheDay(&Mood::Clouds)}, {"height", 0.13}}},
    };
}

Json LightingConfig()
{
    // Below the horizon the sun would light walls from under the ground.
    Json sun = ThroughTheDay(&Mood::SunIntensity);
    // Index 1 is the twilight row, so this depends on the order of Moods. Its zero moves from 0.43
    // to 0.468, which keeps the light off until just before the sunrise key of 0.5 at 0.475; the
    // new time must stay between its neighbours'.
    sun[1] = Key(0.468f, 0.0f);
    return {
        {"sunIntesityCurve", sun},
        {"sunColorGradient", ThroughTheDay(&Mood::Sun)},
        {"moonIntesityCurve", Json::array({Key(0.5f, 0.0f), Key(0.62f, 0.16f)})},
        {"moonColorGradient", Json::array({Key(0.0f, 0xA8C0FFu)})},
        {"ambientSkyColorGradient", ThroughTheDay(&Mood::Ambient)},
        {"ambientIntensityCurve", Json::array({Key(0.0f, 1.0f)})},
    };
}

Picture Moon()
{
    // The last byte is the alpha: 0x48 of 0xFF, or about 28 percent.
    constexpr Color Sea = Color::FromRgba(0x8890A848);
    // Across, down and radius, in pixels.
    constexpr Vec3 Seas[] = {{44, 40, 19}, {72, 34, 12}, {84, 56, 14}, {36, 66, 13},
                             {52, 82, 10}, {96, 80, 6},  {70, 104, 5}};

    // The ground is white right out to the corners; no disc is cut here.
    Picture moon(128, 128, Colors::White);
    for (const Vec3& sea : Seas)
        moon.Circle(Vec2(sea), sea.z, Sea);
    return moon;
}

} // namespace

void AddAmbience(ContentSet& content)
{
    content.AddJson("Assets/Configs/Ambience/SkyConfig.asset", SkyConfig());
    content.AddJson("Assets/Configs/Ambience/LightingConfig.asset", LightingConfig());
    content.AddJson("Assets/Configs/Ambience/ClearSky.asset", {{"directLightIntensity", 1},
                                                               {"ambientIntensityModifier", 1},
                                                               {"clouds", {{"brightness", 1}, {"alpha", 0.92}}}});
    content.AddPicture(MoonAddress, Moon());
}

} // namespace Quarro::Sandbox
