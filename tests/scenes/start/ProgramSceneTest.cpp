/*
 * Runs the built programs as processes of their own and judges them from outside, by exit status,
 * output, log text and the files they leave behind. The fixture supplies a scratch folder, and in
 * some tests a server or a client within this process that plays beside the programs. Each test
 * starts its processes, waits for a sign that they have got far enough, then signals them or lets
 * them end. That wait has to come first, since a signal sent too early would hit a program that is
 * still starting.
 */
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "tests/client/core/update/ResourceHost.h"
#include "tests/scenes/support/GameProcess.h"
#include "tests/scenes/support/Nginx.h"
#include "tests/scenes/support/SceneFixture.h"

#include <fmt/format.h>

#include <csignal>
#include <sstream>

namespace Quarro::Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

using ProgramScene = SceneFixture;

const fs::path Game = BuildFolder() / "bin/quarro";
const fs::path SandboxProgram = BuildFolder() / "bin/quarro-sandbox";

/// The process of that name among those that `parent` has started, and they in turn; 0 when there is none.
pid_t FindDescendant(pid_t parent, std::string_view name)
{
    // A process's first thread has the process's own id, hence the same number twice in the path.
    // A process that has gone reads as empty text, so the loop ends at once.
    std::istringstream children(Files::TryRead(fmt::format("/proc/{0}/task/{0}/children", parent)).value_or(""));
    for (pid_t child = 0; children >> child;) {
        // The kernel ends the name with a line break, which must be trimmed off, and cuts it after
        // 15 characters, so a longer `name` would never match.
        if (Text::Trim(Files::TryRead(fmt::format("/proc/{}/comm", child)).value_or("")) == name)
            return child;
        if (const pid_t found = FindDescendant(child, name))
            return found;
    }
    return 0;
}

TEST_F(ProgramScene, AFailureToStartIsOneSentence)
{
    // A plain file stands where a parent folder is needed, so "file/data" cannot be created under
    // it, whatever rights the user has.
    Files::Write(m_Folder / "file", "");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--headless", "--data-dir", m_Folder / "file/data"}, "cannot be written to"},
        {{"--window", "1280"}, "1280x720"},
        {{"--frobnicate"}, "--frobnicate"},
        {{"--data-dir", m_Folder / "data"}, "display"},
    };
    for (auto [command, reason] : cases) {
        // Without these two variables no window can open, even when the tests run on a desktop.
        // `env` replaces itself with the game, so the exit status is the game's own.
        command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Game});
        ChildProcess game(command);
        EXPECT_EQ(game.WaitForExit(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }
}

TEST_F(ProgramScene, TheTwoProgramsPlayTogetherAndEndCleanlyOnASignal)
{
    // Port 0 lets the system choose free ports, so the address is known only from what the sandbox
    // prints.
    ChildProcess sandbox({SandboxProgram, "serve", "--web-port", "0", "--game-port", "0", "--bots", "3"});
    // The line break shows that the first line is complete. Its last word is taken as the endpoint
    // below.
    Await([&] { return sandbox.Output().find('\n') != std::string::npos; }, "the sandbox to start");
    const std::string endpoint = Text::Split(Text::Split(sandbox.Output(), '\n').front(), ' ').back();

    GameProcess other(endpoint, m_Folder / "other");
    m_Launch.Endpoint = endpoint;
    Launch().Click("#confirm");
    Client().WaitForText("#online", "4");

    other.Signal(SIGINT);
    EXPECT_EQ(other.WaitForExit(), 0);
    // The figure falls from 4 to 3 only when the server has noticed that the other process left,
    // so this checks more than its exit status.
    Client().WaitForText("#online", "3");
    Quit();
    sandbox.Signal(SIGTERM);
    EXPECT_EQ(sandbox.WaitForExit(), 0);
}

TEST_F(ProgramScene, AnOrdinaryWebServerCanHostThePackedEndpoint)
{
    // The web server has to run before the packing, because its port goes into the base URL. The
    // folder is filled only afterwards.
    const Nginx nginx(m_Folder / "endpoint");
    ChildProcess pack({SandboxProgram, "pack", m_Folder / "endpoint", "--base-url", nginx.Endpoint(), "--server",
                       fmt::format("127.0.0.1:{}", Server().Port()), "--resources-version", "42"});
    ASSERT_EQ(pack.WaitForExit(), 0) << pack.Errors();

    m_Launch.Endpoint = nginx.Endpoint() + "/";
    Join();
    EXPECT_EQ(Files::Read(m_Launch.DataFolder / "Assets/resources_version.txt"), "42");
}

TEST_F(ProgramScene, AnUpdateThatIsKilledAtAnyStageIsMendedByTheNextStart)
{
    FakeWebServer web;
    ResourceHost host(web);
    FileSet packed;
    // The sizes stretch the update out: 8 files of 1 MiB to fetch and 8 of 8 MiB, 64 MiB in all,
    // to unpack. That leaves time for a kill between the landmarks.
    for (unsigned number = 1; number <= 8; ++number) {
        host.AddFile(fmt::format("single/{}", number), Noise(1 << 20, number));
        packed[fmt::format("packed/{}", number)] = std::string(8 << 20, static_cast<char>(number));
    }
    host.AddArchive("pack.zip", packed);
    host.Publish();

    const fs::path resources = m_Folder / "data/Assets";
    const auto isWhole = [&] { return ReadFolder(resources) == host.Installed(); };
    // Each landmark is a path whose appearance tells how far the update has come. A round starts
    // from whatever the last kill left, as the folder is cleared only after a finished update.
    for (const char* const landmark :
         {"update_started.txt", "single/2", "single/8", "pack.zip", "packed/2", "packed/8"}) {
        GameProcess game(web.Address(), m_Folder / "data");
        const auto hasVersion = [&] {
            return Files::TryRead(resources / "resources_version.txt").value_or("0") != "0";
        };
        // The version ends the wait too, for a finished update need not show the landmark any
        // more.
        Await([&] { return fs::exists(resources / landmark) || hasVersion(); }, landmark);
        // SIGKILL cannot be caught, so the game gets no chance to tidy up. Waiting for the exit
        // ensures that it writes nothing more while the folder is examined.
        game.Signal(SIGKILL);
        game.WaitForExit();

        // On a busy machine the kill may come too late, and then all must be there.
        if (hasVersion()) {
            // The kill may fall after the version is written but while this marker is still there.
            // It would count as a surplus file in the comparison.
            fs::remove(resources / "update_started.txt");
            EXPECT_TRUE(isWhole()) << landmark;
            fs::remove_all(resources);
        }
    }

    // These resources hold no game, so that is as far as it gets.
    GameProcess(web.Address(), m_Folder / "data").WaitForLog("catalog_resources.hash");
    EXPECT_TRUE(isWhole());
}

TEST_F(ProgramScene, TheInstalledGameRunsFromItsPrefix)
{
    const fs::path prefix = m_Folder / "prefix";
    ChildProcess install({CMakeProgram(), "--install", BuildFolder(), "--prefix", prefix});
    ASSERT_EQ(install.WaitForExit(), 0) << install.Errors();

    GameProcess game(Endpoint(), m_Folder / "data", prefix / "bin/quarro");
    game.WaitForLog("OnPageLoaded: Main");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.WaitForExit(), 0) << game.Errors();
}

TEST_F(ProgramScene, TheGameEndsWithAMessageWhenThePagesProcessDies)
{
    GameProcess game(Endpoint(), m_Folder / "data");
    game.WaitForLog("OnPageLoaded: Main");
    const pid_t page = FindDescendant(game.Id(), "WPEWebProcess");
    // This must stop the test, because `kill` with process 0 would strike the test's own process
    // group.
    ASSERT_NE(page, 0);
    kill(page, SIGKILL);

    EXPECT_EQ(game.WaitForExit(), 1);
    EXPECT_THAT(game.Errors(), HasSubstr("The process that shows the interface has died"));
    EXPECT_THAT(Files::Read(m_Folder / "data/Logs/Latest.txt"), HasSubstr("The interface's process crashed"));
}

} // namespace
} // namespace Quarro::Testing
