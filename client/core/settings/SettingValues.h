#pragma once

#include <array>
#include <string>

namespace Quarro {

/// What the player can choose. The initial values are those of a fresh installation.
struct SettingValues {
    /// Metres.
    static constexpr float MaxDrawDistance = 500.0f;
    /// The page names an anti-aliasing level by its place here.
    static constexpr std::array AntiAliasingSteps{0, 2, 4, 8};

    static constexpr int MinimalQuality = 0;
    static constexpr int MaximumQuality = 4;

    /// The graphics are the page's single values, not the preset of `QualityLevel`.
    bool CustomEnabled = false;
    bool VSync = true;
    int QualityLevel = 1;
    /// 0 to 2.
    int TexturesQuality = 1;
    /// 0 (none) to 4.
    int ShadowsQuality = 1;
    /// Samples per pixel.
    int AntiAliasing = 0;
    /// The share of the window's size that the world is drawn at.
    float Resolution = 1.0f;
    int FrameRate = 30;
    /// Metres.
    float DrawDistance = 200.0f;
    bool PostProcessing = true;

    /// 0 to 1.
    float SoundsVolume = 1.0f;
    float VoiceChatVolume = 1.0f;

    bool UseJoystick = false;
    bool UseNativeKeyboard = false;

    /// In development mode, the main page comes from `RemoteWebViewAddress`.
    bool UseRemoteWebView = false;
    std::string RemoteWebViewAddress;
    std::string UpdateChannel = "main";
    bool UseDevelopmentMode = false;

    /// -1 for a level that is not one of the steps.
    int AntiAliasingIndex() const;
    /// A score for the load that the graphics put on the device.
    int Capacity() const;
};

} // namespace Quarro
