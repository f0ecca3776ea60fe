/*
 * The command line of the sandbox, with one command that packs the content into a folder and one
 * that hosts an endpoint beside the game server. Each command binds its options to a struct owned
 * by main and does its work in a callback, which runs inside the parser's parse call. Failures in
 * that work therefore surface as exceptions in main, which turns them into a message and an exit
 * code.
 */
#include "engine/base/Text.h"
#include "sandbox/content/Pack.h"
#include "sandbox/server/GameServer.h"
#include "sandbox/web/WebServer.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace {

using namespace Quarro;
using namespace Quarro::Sandbox;

constexpr std::uint16_t DefaultWebPort = 8080;
constexpr std::uint16_t DefaultGamePort = 7777;

struct ServeOptions {
    WebOptions Web{.Port = DefaultWebPort};
    ServerOptions Game{.Port = DefaultGamePort};
};

// Splits at the last colon. Without one the port's text is empty, which yields no number and leads
// to the same error as a port that cannot be read.
void ReadServerAddress(const std::string& text, PackOptions& options)
{
    const std::size_t colon = text.rfind(':');
    const auto port = Text::Parse<std::uint16_t>(colon == std::string::npos ? "" : text.substr(colon + 1));
    if (!port)
        throw std::runtime_error("The server's address must read like example.org:7777.");
    options.ServerHost = text.substr(0, colon);
    options.ServerPort = *port;
}

/// The endpoint that the build has packed.
std::filesystem::path BuiltEndpoint()
{
    // Two steps up from the executable, then down: build/bin/quarro-sandbox leads to
    // build/endpoint. It relies on Linux's /proc, and read_symlink throws where that is missing.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "endpoint";
}

// Runs both servers until SIGINT or SIGTERM arrives. Returning from here is what shuts them down,
// the web server first, as locals are destroyed in reverse order.
void Serve(ServeOptions options)
{
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    GameServer game(options.Game);
    options.Web.BindAddress = options.Game.BindAddress;
    // Asks the running game server rather than the options, where 0 stands for any free port. This
    // is why the game server is created first.
    options.Web.GamePort = game.Port();
    // Refers to the local game server, which has to outlive the web server that calls this.
    options.Web.CountPlayers = [&game] { return game.PlayerCount(); };
    const WebServer web(options.Web);

    fmt::print("Endpoint: {}\nGame server: {}:{}\n", web.Endpoint(), options.Game.BindAddress, game.Port());
    // Output to a pipe or a file is buffered, and the wait below could hold these lines back for
    // as long as the servers run.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&endings, &signal);
}

// The callbacks keep a reference to `options`, which must therefore still exist when main parses.
void AddPackCommand(CLI::App& parser, PackOptions& options)
{
    CLI::App& command = *parser.add_subcommand("pack", "Generate the content and write a static endpoint");
    command.add_option("DIR", options.Folder, "Where to write it")->required();
    command.add_option("--base-url", options.BaseUrl, "The address that will host the folder")->capture_default_str();
    command
        .add_option_function<std::string>(
            "--server", [&options](const std::string& address) { ReadServerAddress(address, options); },
            "The game server that the menu offers")
        ->type_name("HOST:PORT");
    command.add_option("--resources-version", options.ResourcesVersion, "By default it rises when the files change");
    command.add_flag("--dated-version", options.DatedVersion, "Let it rise to at least the present time in minutes");
    command.callback([&options] { fmt::print("Packed resources version {}\n", Pack(options)); });
}

void AddServeCommand(CLI::App& parser, ServeOptions& options)
{
    CLI::App& command = *parser.add_subcommand("serve", "Host an endpoint and run the game server");
    command.option_defaults()->always_capture_default();
    // Set before the option is added, so that the help shows it as the default.
    options.Web.Folder = BuiltEndpoint();
    command.add_option("DIR", options.Web.Folder, "The endpoint to host");
    command.add_option("--bind", options.Game.BindAddress, "The address to listen on; 0.0.0.0 lets other machines in");
    command.add_option("--web-port", options.Web.Port, "0 takes any free port");
    command.add_option("--game-port", options.Game.Port, "0 takes any free port");
    command.add_option("--bots", options.Game.Bots, "Players that walk and drive")->check(CLI::NonNegativeNumber);
    command.callback([&options] { Serve(options); });
}

} // namespace

int main(int count, char** arguments)
{
    PackOptions packOptions;
    ServeOptions serveOptions;
    CLI::App parser("A small town and a server to play Quarro Online on", "quarro-sandbox");
    try {
        parser.require_subcommand(1);
        AddPackCommand(parser, packOptions);
        AddServeCommand(parser, serveOptions);
        // Also runs the chosen command; for "serve" it returns only after a signal.
        parser.parse(count, arguments);
    } catch (const CLI::ParseError& outcome) {
        // Requests for help arrive here as well, and exit gives them a code of 0. This handler
        // must precede the next one, as ParseError is itself a std::exception.
        return parser.exit(outcome);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
