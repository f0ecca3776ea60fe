/*
 * Translates between `SettingValues` and the page's members, turning percentages into shares and
 * metres and back. `Read` works on its own copy, so an exception part of the way through leaves
 * the caller's settings alone. The graphics come from a preset or from the page's single values,
 * and both pass through the same conversion. `Write` also gives the capacity, which `Read` does
 * not take back.
 */
#include "client/core/settings/PageSettings.h"

#include "engine/html/Script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Quarro::PageSettings {
namespace {

constexpr int LowestFrameRate = 25;
constexpr float Hundred = 100.0f;

// Held in the page's units, so that a row of `Presets` can stand in for what the page sent.
struct Graphics {
    int FrameRate = 0;
    float DrawDistancePercent = 0.0f;
    float ResolutionPercent = 0.0f;
    int TexturesQuality = 0;
    int ShadowsQuality = 0;
    bool PostProcessing = false;
};

/// By quality level.
constexpr std::array<Graphics, SettingValues::MaximumQuality + 1> Presets{{
    {30, 20.0f, 60.0f, 0, 0, false},
    {30, 40.0f, 70.0f, 1, 1, true},
    {30, 60.0f, 80.0f, 2, 2, true},
    {60, 80.0f, 90.0f, 2, 3, true},
    {60, 100.0f, 100.0f, 2, 4, true},
}};

template <class Number>
Number ReadNumber(const Json& page, const char* member)
{
    // Taken as a double first, so that the range is checked before the cast, which is undefined
    // for a value that does not fit. For an `int` the fraction is cut off: 59.9 becomes 59.
    const auto value = page.at(member).get<double>();
    if (value < std::numeric_limits<Number>::lowest() || value > std::numeric_limits<Number>::max())
        throw std::out_of_range(fmt::format("The setting \"{}\" is out of range", member));
    return static_cast<Number>(value);
}

Graphics ReadGraphics(const Json& page)
{
    return {
        .FrameRate = ReadNumber<int>(page, "maxFPS"),
        .DrawDistancePercent = ReadNumber<float>(page, "drawDistance"),
        .ResolutionPercent = ReadNumber<float>(page, "resolution"),
        .TexturesQuality = ReadNumber<int>(page, "texturesQuality"),
        .ShadowsQuality = ReadNumber<int>(page, "shadowsQuality"),
        .PostProcessing = page.at("postProcessing").get<bool>(),
    };
}

int AntiAliasingStep(int index)
{
    // Index 2 stands for 4 samples. The -1 that `Write` gives for a level outside the steps is
    // refused here.
    if (index < 0 || index >= std::ssize(SettingValues::AntiAliasingSteps))
        throw std::out_of_range("The setting \"antiAliasing\" is out of range");
    return SettingValues::AntiAliasingSteps[static_cast<std::size_t>(index)];
}

void TakeGraphics(const Json& page, SettingValues& values)
{
    values.CustomEnabled = page.at("customEnabled").get<bool>();
    values.QualityLevel = ReadNumber<int>(page, "graphicsQuality");
    // Read even when a preset will replace them, so a missing or mistyped member throws in either
    // case. The range of the anti-aliasing index, however, is checked only for custom graphics.
    const Graphics custom = ReadGraphics(page);
    const int antiAliasingIndex = ReadNumber<int>(page, "antiAliasing");

    // A level without a preset falls back to the page's single values, although custom graphics
    // are off.
    const bool usesPreset =
        !values.CustomEnabled && values.QualityLevel >= 0 && values.QualityLevel < std::ssize(Presets);
    const Graphics& graphics = usesPreset ? Presets[static_cast<std::size_t>(values.QualityLevel)] : custom;
    values.FrameRate = std::max(graphics.FrameRate, LowestFrameRate);
    // Level 3 without custom graphics has 80 percent, which is 0.8 * 500 = 400 metres. Anything
    // above 100 percent ends at 500.
    values.DrawDistance =
        std::clamp(graphics.DrawDistancePercent / Hundred, 0.0f, 1.0f) * SettingValues::MaxDrawDistance;
    values.Resolution = graphics.ResolutionPercent / Hundred;
    values.TexturesQuality = graphics.TexturesQuality;
    values.ShadowsQuality = graphics.ShadowsQuality;
    values.PostProcessing = graphics.PostProcessing;
    // The presets have no anti-aliasing, so it is 0 whenever custom graphics are off.
    values.AntiAliasing = values.CustomEnabled ? AntiAliasingStep(antiAliasingIndex) : 0;
}

/// Seven digits, so that 0.6f reads "60".
std::string Percent(float share)
{
    return fmt::format("{:.7g}", share * Hundred);
}

} // namespace

// `current` comes by value and is filled in place, so what the page does not send, such as the
// voice chat volume and the development mode, keeps its value.
SettingValues Read(const Json& page, SettingValues current)
{
    TakeGraphics(page, current);
    current.SoundsVolume = ReadNumber<float>(page, "soundsVolume") / Hundred;
    current.VSync = page.at("vSync").get<bool>();
    current.UseJoystick = page.at("useJoystick").get<bool>();
    current.UseNativeKeyboard = page.at("useNativeKeyboard").get<bool>();
    current.UseRemoteWebView = page.at("customInterfaces").get<bool>();
    current.RemoteWebViewAddress = page.at("customInterfacesAddress").get<std::string>();
    current.UpdateChannel = page.at("updateChannel").get<std::string>();
    return current;
}

std::string Write(const SettingValues& values)
{
    // Doubled braces print as single ones. The names are unquoted, which makes this a script's
    // object literal and not JSON, and the two texts go through `Script::Literal` because the
    // template puts no quotes around them. The arguments must stay in the order of the names.
    return fmt::format("{{capacity: {},customEnabled: {},graphicsQuality: {},texturesQuality: {},shadowsQuality: {},"
                       "antiAliasing: {},maxFPS: {},drawDistance: {},postProcessing: {},resolution: {},"
                       "soundsVolume: {},vSync: {},useJoystick: {},useNativeKeyboard: {},customInterfaces: {},"
                       "customInterfacesAddress: {},updateChannel: {}}}",
                       values.Capacity(), values.CustomEnabled, values.QualityLevel, values.TexturesQuality,
                       values.ShadowsQuality, values.AntiAliasingIndex(), values.FrameRate,
                       Percent(values.DrawDistance / SettingValues::MaxDrawDistance), values.PostProcessing,
                       Percent(values.Resolution), Percent(values.SoundsVolume), values.VSync, values.UseJoystick,
                       values.UseNativeKeyboard, values.UseRemoteWebView, Script::Literal(values.RemoteWebViewAddress),
                       Script::Literal(values.UpdateChannel));
}

} // namespace Quarro::PageSettings
