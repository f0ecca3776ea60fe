/*
 * Runs a second client in a copy of the test program and calls functions in it through files in a
 * shared folder. The constructor posts the options and starts the copy, whose test environment
 * finds the folder in a variable and serves requests instead of running tests. `Call` posts a
 * function's offset and its argument, the copy runs it between two frames, and the value or the
 * error comes back as the reply. Only one request may be under way, since requests and replies
 * each have a single file name.
 */
#include "tests/scenes/support/OtherClient.h"

#include "engine/base/Files.h"
#include "engine/sound/SoundSystem.h"
#include "tests/scenes/support/Complaints.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace Quarro::Testing {
namespace {

namespace fs = std::filesystem;

/// Set in the other process: the folder through which the two exchange their requests and replies, one at a time.
constexpr const char* MailboxVariable = "QUARRO_OTHER_CLIENT";

// Set by a signal handler and read by the loop in `Serve`.
std::atomic<bool> isDismissed = false;
// Points to the log in `Serve`, so it is null in the test's own process.
const LogCapture* otherLog = nullptr;

void Post(const fs::path& file, const Json& letter)
{
    const fs::path draft = file.string() + ".draft";
    Files::Write(draft, DumpJson(letter));
    // Renaming within a folder is atomic, so the reader never finds a half-written letter under
    // the final name.
    fs::rename(draft, file);
}

Json Collect(const fs::path& file)
{
    Json letter = ParseJson(Files::Read(file));
    // The name must be free again, or the next call would take this old reply for its own.
    fs::remove(file);
    return letter;
}

/// Both processes run one program, loaded at different addresses: the distance from here to a function is the same.
std::intptr_t Landmark()
{
    return reinterpret_cast<std::intptr_t>(&Landmark);
}

Json Describe(const LaunchOptions& options)
{
    return {{"endpoint", options.Endpoint},
            {"data", options.DataFolder},
            {"application", options.ApplicationFolder},
            {"width", options.WindowWidth},
            {"height", options.WindowHeight},
            {"touch", options.Touch},
            {"sound", options.Sound.value_or(SoundOutput::None)},
            {"nickName", options.AutoLogin.value_or("")}};
}

LaunchOptions ReadOptions(const Json& description)
{
    return {.Endpoint = description["endpoint"],
            .DataFolder = description["data"],
            .ApplicationFolder = description["application"],
            .Headless = true,
            .Sound = description["sound"].get<SoundOutput>(),
            .WindowWidth = description["width"],
            .WindowHeight = description["height"],
            .Touch = description["touch"],
            .AutoLogin = description["nickName"].get<std::string>()};
}

Json Carry(GameClient& game, const Json& request)
{
    try {
        // A function 0x500 bytes after `Landmark` here is 0x500 bytes after it there, wherever the
        // program was loaded.
        const auto function =
            reinterpret_cast<OtherClient::Function>(Landmark() + request["function"].get<std::intptr_t>());
        return {{"value", function(game, request["argument"])}};
    } catch (const std::exception& failure) {
        return {{"error", failure.what()}};
    }
}

void Serve(const fs::path& mailbox)
{
    std::signal(SIGTERM, [](int) { isDismissed = true; });
    // Created before the game, the log catches the messages of its start and outlives it.
    const LogCapture log;
    otherLog = &log;

    GameClient game(ReadOptions(Collect(mailbox / "options")));
    while (game.IsRunning() && !isDismissed) {
        game.Tick();
        if (fs::exists(mailbox / "request"))
            Post(mailbox / "reply", Carry(game, Collect(mailbox / "request")));
    }
}

/// Turns the copy of the program into the other client, before it would run any test.
class OtherClientsMain final : public testing::Environment {
public:
    void SetUp() override
    {
        if (const char* const mailbox = std::getenv(MailboxVariable)) {
            Serve(mailbox);
            // Leaves before any test of the copy can run.
            std::exit(EXIT_SUCCESS);
        }
    }
};

const testing::Environment* const OtherMain = testing::AddGlobalTestEnvironment(new OtherClientsMain);

ChildProcess StartCopy(const fs::path& mailbox, const LaunchOptions& options, std::vector<std::string> environment)
{
    // The options must be in place before the process starts, as `Serve` reads them without
    // waiting.
    Post(mailbox / "options", Describe(options));
    environment.push_back(fmt::format("{}={}", MailboxVariable, mailbox.string()));
    // GoogleTest sets up environments only if some test is selected, so the filter matches all of
    // them. The link is resolved here, because in the child it would no longer name this program.
    return ChildProcess({fs::read_symlink("/proc/self/exe"), "--gtest_filter=*"}, environment);
}

} // namespace

OtherClient::OtherClient(const LaunchOptions& options, std::function<void()> whileWaiting,
                         std::vector<std::string> environment)
    : m_WhileWaiting(std::move(whileWaiting)), m_Process(StartCopy(m_Mailbox.Path(), options, std::move(environment)))
{}

std::vector<std::string> OtherClient::Failures()
{
    // The lambda runs in the other process, where `otherLog` is set.
    return Run([](GameClient&) { return Complaints(*otherLog); });
}

Json OtherClient::Call(Function function, const Json& argument)
{
    Post(m_Mailbox / "request",
         {{"function", reinterpret_cast<std::intptr_t>(function) - Landmark()}, {"argument", argument}});
    const auto hasReplied = [this] { return fs::exists(m_Mailbox / "reply"); };
    // An exit ends the wait early, but a reply that was posted before it still counts.
    if (!Eventually([&] { return hasReplied() || m_Process.ExitCode(); }, m_WhileWaiting) || !hasReplied())
        throw std::runtime_error("The other client does not answer:\n" + m_Process.Output() + m_Process.Errors());

    const Json reply = Collect(m_Mailbox / "reply");
    if (reply.contains("error"))
        throw std::runtime_error("In the other client: " + reply["error"].get<std::string>());
    return reply["value"];
}

} // namespace Quarro::Testing
