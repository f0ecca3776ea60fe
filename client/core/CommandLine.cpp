#include "client/core/CommandLine.h"

#include "client/core/BuildInfo.h"
#include "client/core/helpers/MapGrid.h"
#include "engine/base/Text.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace Quarro {
namespace {

constexpr int SmallestWindowSide = 64;
constexpr int LargestWindowSide = 8192;

/// Empty when the environment does not tell.
std::filesystem::path DefaultDataFolder()
{
    if (const char* const shared = std::getenv("XDG_DATA_HOME"); shared && *shared)
        return std::filesystem::path(shared) / "quarro";
    if (const char* const home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/quarro";
    return {};
}

std::filesystem::path ApplicationFolder()
{
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return prefix / "share/quarro";
}

void ReadWindowSize(const std::string& text, LaunchOptions& options)
{
    const std::vector<std::string> sides = Text::Split(text, 'x');
    options.WindowWidth = Text::Parse<int>(sides.front()).value_or(0);
    options.WindowHeight = Text::Parse<int>(sides.back()).value_or(0);

    const auto [shorter, longer] = std::minmax(options.WindowWidth, options.WindowHeight);
    if (sides.size() != 2 || shorter < SmallestWindowSide || longer > LargestWindowSide) {
        throw std::runtime_error(fmt::format("The window's size must read like 1280x720, each side from {} to {}.",
                                             SmallestWindowSide, LargestWindowSide));
    }
}

void Describe(CLI::App& parser, LaunchOptions& options)
{
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.set_version_flag("--version", BuildInfo::Version);
    parser.add_option("--endpoint", options.Endpoint, "Where the configuration and the resources come from")
        ->type_name("URL")
        ->capture_default_str();
    parser.add_option("--data-dir", options.DataFolder, "Where resources, settings and logs are kept")
        ->type_name("DIR");
    parser.add_flag("--headless", options.Headless, "Run without a display or a sound card");
    parser.add_option("--auto-login", options.AutoLogin, "Agree to downloads and enter the game at once")
        ->type_name("NICKNAME");
    parser
        .add_option_function<std::string>(
            "--window", [&options](const std::string& size) { ReadWindowSize(size, options); }, "The window's size")
        ->type_name("WxH");
    parser.add_flag("--touch", options.Touch, "Play with on-screen controls, the mouse being a finger");
    parser.add_option("--device-id", options.DeviceId, "The identifier of this device, in place of the saved one");
    parser.add_option("--device-salt", options.DeviceSalt, "What is hashed along with that identifier");
}

void DescribeDeveloperTools(CLI::App& parser, LaunchOptions& options)
{
    const auto takeMapSize = [&options](const std::pair<int, int>& size) {
        const MapGrid checked(size.first, size.second);
        options.RenderMap = {size.first, checked.MapResolution()};
    };
    parser.option_defaults()->group("In development mode");
    parser.add_flag("--render-stats", options.RenderStats,
                    "Show what a frame takes; /materials logs the dearest objects");
    parser
        .add_option_function<std::pair<int, int>>("--render-map", takeMapSize,
                                                  "Photograph the world around the origin into Assets/Map.png")
        ->type_name("METRES PIXELS");
}

} // namespace

std::optional<LaunchOptions> ReadCommandLine(int count, const char* const* arguments)
{
    LaunchOptions options{.Endpoint = BuildInfo::DefaultEndpoint,
                          .DataFolder = DefaultDataFolder(),
                          .ApplicationFolder = ApplicationFolder()};
    CLI::App parser("Quarro Online", "quarro");
    Describe(parser, options);
    DescribeDeveloperTools(parser, options);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    }

    if (options.DataFolder.empty())
        throw std::runtime_error("There is no home folder to keep the game's data in: name one with --data-dir.");
    return options;
}

} // namespace Quarro
