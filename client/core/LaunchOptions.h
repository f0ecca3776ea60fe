#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quarro {

enum class SoundOutput;

/// What a run is started with. The command line fills it; so does a test.
struct LaunchOptions {
    /// The base address of the web endpoint.
    std::string Endpoint;
    /// Holds the resources, the logs, the saved data and the preferences.
    std::filesystem::path DataFolder;
    /// Holds what ships with the game.
    std::filesystem::path ApplicationFolder;

    /// Runs without a display, with sound only if there are devices for it, and draws only when asked for a picture.
    bool Headless = false;
    /// Replaces the speakers. `None` also leaves the microphone alone.
    std::optional<SoundOutput> Sound;
    int WindowWidth = 1280;
    int WindowHeight = 720;
    /// Plays as on a touch screen, with the mouse for a finger.
    bool Touch = false;

    /// Agrees to downloads and enters the game under this nickname, past the menu.
    std::optional<std::string> AutoLogin;

    /// Replaces the identifier that is made on the first run.
    std::optional<std::string> DeviceId;
    /// Servers know a device by the hash of its identifier and this.
    std::string DeviceSalt = "Rb8tLq2wHe";

    struct MapSize {
        int Metres = 0;
        int Pixels = 0;
    };

    /// The developers' tools. Outside development mode they stay off.
    bool RenderStats = false;
    std::optional<MapSize> RenderMap;
};

} // namespace Quarro
