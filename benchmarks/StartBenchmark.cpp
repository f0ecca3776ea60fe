/*
 * Times two ways of starting the game: with a 500 MB update to fetch, and with resources that are
 * already current. For the update, a local nginx serves a generated set of files, and the game's
 * time is set against a shell script that downloads, unpacks and hashes the same data. Memory and
 * frame times are sampled along the way, to show whether the game stays responsive and doesn't
 * hold the download in memory.
 */
#include "benchmarks/support/Figure.h"
#include "client/core/Config.h"
#include "engine/async/Time.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "sandbox/content/ZipArchive.h"
#include "tests/client/core/update/ResourceHost.h"
#include "tests/scenes/support/GameProcess.h"
#include "tests/scenes/support/Nginx.h"
#include "tests/scenes/support/SceneFixture.h"

#include <fmt/format.h>

namespace Quarro::Testing {
namespace {

namespace fs = std::filesystem;

// The single files are named 1 to 50 and the packed ones 51 to 55. The script above all asks for
// 1-50 by number, so changing this count means changing its range too.
constexpr unsigned SingleFiles = 50;
constexpr unsigned PackedFiles = 5;
/// Of the single files together, and of the archive.
constexpr std::size_t HalfBytes = 250'000'000;

/// What somebody would type to do the same: the first argument is the folder, the second the files' address.
constexpr const char* ByHand = R"(set -e; mkdir "$0"; cd "$0"
    curl -sf --noproxy '*' --remote-name-all "$1/[1-50]" "$1/pack.zip"
    unzip -q pack.zip; rm pack.zip; md5sum *)";

using StartBenchmark = SceneFixture;

void WriteLargeEndpoint(const fs::path& folder, const std::string& address)
{
    const fs::path cdn = folder / "cdn/Android";
    Json list = Json::array();
    FileSet packed;
    for (unsigned number = 1; number <= SingleFiles + PackedFiles; ++number) {
        const bool isSingle = number <= SingleFiles;
        const std::string name = std::to_string(number);
        const std::string bytes = Noise(HalfBytes / (isSingle ? SingleFiles : PackedFiles), number);
        // An archive of -1 marks a file that is fetched by itself; 0 refers to the entry "0" in
        // archives.json, which names pack.zip. Size and hash are those of the unpacked file in
        // both cases. Single files have 5 MB each, packed ones 50 MB.
        list.push_back(
            {{"path", name}, {"size", bytes.size()}, {"hash", Digest::Md5(bytes)}, {"archive", isSingle ? -1 : 0}});
        if (isSingle)
            Files::Write(cdn / "files" / name, bytes);
        else
            packed[name] = bytes;
    }

    const std::string zip = Sandbox::ZipArchive(packed);
    Files::Write(cdn / "files/pack.zip", zip);
    Files::Write(cdn / "files.json", DumpJson({{"list", list}}));
    Files::Write(cdn / "archives.json", DumpJson({{"0", {{"path", "pack.zip"}, {"size", zip.size()}}}}));
    Files::Write(folder / "projects/quarro/main/info.json", DumpJson({{"1.0", ResourceHost::Block(address)}}));
}

TEST_F(StartBenchmark, LargeUpdate)
{
    const Nginx nginx(m_Folder / "endpoint");
    WriteLargeEndpoint(m_Folder / "endpoint", nginx.Endpoint());
    // The script works once per folder: its mkdir fails if the folder exists, and set -e then ends
    // it with an error.
    const double byHand = MeasureSeconds([&] {
        ChildProcess shell({"sh", "-c", ByHand, m_Folder / "by hand", nginx.Endpoint() + "/cdn/Android/files"});
        ASSERT_EQ(shell.WaitForExit(), 0) << shell.Errors();
    });

    AllowError("catalog_resources.hash");
    m_Launch.Endpoint = nginx.Endpoint();
    GameClient& game = Launch();
    // Waits for the button before anything is measured, so that launching the game counts neither
    // as update time nor as memory taken.
    game.Locate("#confirm");
    const double memoryBefore = ResidentMegabytes();
    double mostMemory = memoryBefore;
    float longestFrame = 0.0f;
    const double ours = MeasureSeconds([&] {
        game.Click("#confirm");
        // The condition doubles as the probe: each time it is checked it records the peaks of
        // memory and frame time. The update counts as done once update_started.txt is gone.
        game.WaitFor([&] {
            mostMemory = std::max(mostMemory, ResidentMegabytes());
            longestFrame = std::max(longestFrame, Time::UnscaledDelta());
            return !fs::exists(Config::ResourcesPath() / "update_started.txt");
        });
    });

    ReportFigure("500 MB update / curl + md5sum + unzip", ours / byHand, AtMost(1.5), "x");
    ReportFigure("500 MB update, memory taken", mostMemory - memoryBefore, AtMost(20.0), "MB");
    ReportFigure("500 MB update, longest frame", longestFrame * 1000.0, AtMost(100.0), "ms");
}

TEST_F(StartBenchmark, Menu)
{
    const auto start = [&] { return std::make_unique<GameProcess>(Endpoint(), m_Folder / "data"); };
    // An untimed first start, which leaves the data folder filled for the timed one. The process
    // is a temporary and is destroyed at the end of this statement, before the next start uses the
    // same folder.
    start()->WaitForLog("OnPageLoaded: Main");

    // Declared outside the timed function, so that shutting the game down is not part of the
    // figure.
    std::unique_ptr<GameProcess> game;
    const double seconds = MeasureSeconds([&] {
        game = start();
        game->WaitForLog("OnPageLoaded: Main");
    });
    ReportFigure("start to the menu, with current resources", seconds, AtMost(2.0), "s");
}

} // namespace
} // namespace Quarro::Testing
