/*
 * Runs the resource updater against a fake server, then checks the resources folder, the requests
 * and the page's scripts. A test of the updater fills the host's lists; `Begin` publishes them and
 * creates the component, and `Run` also confirms the download and waits for the end. The recorded
 * version measures success: it starts at 0 and may become 7 only when an update finishes. Host,
 * server counts and folder carry over between runs within a test, so tests with several cases
 * clear or replace the lists, or compare counts.
 */
#include "client/core/update/ResourceUpdate.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "sandbox/content/ZipArchive.h"
#include "tests/client/core/RootFixture.h"
#include "tests/client/core/update/ResourceHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace Quarro::Testing {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ResourceUpdateTest : public RootFixture {
protected:
    ResourceUpdateTest() { Files::Write(m_Resources / "resources_version.txt", "0"); }

    void Begin()
    {
        if (m_Update) {
            // The frames after this let the old component go before a new one starts on the same
            // folder and page events.
            m_Update->Destroy();
            RunFrames();
        }
        m_Host.Publish();
        Game::SetMainInfo(m_Host.Block());
        // Cleared before the component exists, so that even its first script is kept.
        m_Page->Scripts.clear();
        m_HasFinished = false;
        m_Update = &SceneObject::Create("Loader").AddComponent<ResourceUpdate>();
        m_Finishing = m_Update->OnFinish.Subscribe([this] { m_HasFinished = true; });
    }

    /// Agrees to whatever is asked, and hurries through the pauses between attempts. True when the update finished.
    bool Run()
    {
        Begin();
        // Each try confirms again, as the question may not have been asked yet, and runs one frame
        // of a quarter second. A pause of three seconds thus passes in twelve frames.
        WaitFor([this] {
            m_Page->Emit("UpdateDownloadConfirmed");
            RunFrames(1, 0.25f);
            return m_HasFinished || m_Update->CurrentState() == ResourceUpdate::State::Failed;
        });
        // Every use of `Run` therefore also checks that a failed update leaves the old version on
        // record.
        EXPECT_EQ(Files::Read(m_Resources / "resources_version.txt"), m_HasFinished ? "7" : "0");
        return m_HasFinished;
    }

    const fs::path m_Resources = Config::ResourcesPath();
    ResourceHost m_Host{m_Web};
    // Turns empty once the component is gone, which `Begin` relies on after an update that
    // finished.
    Handle<ResourceUpdate> m_Update;
    bool m_HasFinished = false;
    Subscription m_Finishing;
};

TEST_F(ResourceUpdateTest, FetchesWhatIsMissingOrWrongOnceThePlayerAgreesAndSweepsTheRest)
{
    m_Host.AddFile("kept.txt", "kept");
    m_Host.AddFile("same size.txt", "right");
    m_Host.AddFile("was a folder", "file");
    m_Host.AddFile("Данные/100% #1?.bin", Noise(3000));
    m_Host.AddArchive("packs/needed.zip", {{"a/1", "one"}, {"a/2", "two"}}, "");
    m_Host.AddArchive("packs/unneeded.zip", {{"b/1", "three"}});
    // One file is right, one has the right size but wrong bytes, and one path is a folder where a
    // file belongs. `b/1` is already there, so its archive need not be fetched, and the last
    // belongs to no list.
    for (const auto& [path, bytes] : FileSet{{"kept.txt", "kept"},
                                             {"same size.txt", "wrong"},
                                             {"was a folder/stray", "x"},
                                             {"b/1", "three"},
                                             {"left over.zip", "half"}})
        Files::Write(m_Resources / path, bytes);

    Begin();
    WaitFor([&] { return m_Page->Count("ShowDownloadConfirmation") == 1; });
    EXPECT_THAT(m_Page->Scripts, Contains("window.quarro.raise('ShowDownloadConfirmation', [3])"));
    RunSeconds(1.1f);
    EXPECT_EQ(m_Page->Scripts.back(), "interface('Loading').update('check', 100)");
    // Nothing is fetched before the player agrees. The lists do not count, since their addresses
    // have no `/files/` part.
    EXPECT_EQ(m_Web.Count("/files/"), 0);
    EXPECT_TRUE(fs::exists(m_Resources / "update_started.txt"));

    m_Page->Scripts.clear();
    m_Page->Emit("UpdateDownloadConfirmed");
    // The second confirmation must not start the downloads again, which the count of 4 below would
    // show.
    m_Page->Emit("UpdateDownloadConfirmed");
    WaitFor([&] { return m_HasFinished; });
    // The expected set has neither the stray files nor `update_started.txt`, so this also checks
    // that both are gone at the end.
    EXPECT_EQ(ReadFolder(m_Resources), m_Host.Installed());
    EXPECT_EQ(m_Web.Count("/files/"), 4);
    EXPECT_EQ(m_Web.Count("/files/same%20size.txt"), 1);
    EXPECT_THAT(std::span(m_Page->Scripts).first(2),
                ElementsAre("App.showLoading()", "interface('Loading').update('download', 0)"));
    EXPECT_THAT(m_Page->Scripts, Contains("interface('Loading').update('extract', 0)"));
    EXPECT_EQ(m_Page->Scripts.back(), "interface('Loading').state = 'loading'");

    // A late confirmation finds no updater and must do no harm.
    m_Page->Emit("UpdateDownloadConfirmed");
    EXPECT_FALSE(m_Update);
}

TEST_F(ResourceUpdateTest, AsksNothingWhenOnlyEmptyFilesAreMissing)
{
    m_Host.AddFile("empty", "");
    Begin();
    // Does not use `Run`, which would confirm unasked and so hide a question.
    WaitFor([&] { return m_HasFinished; });
    EXPECT_EQ(m_Page->Count("ShowDownloadConfirmation"), 0);
    EXPECT_EQ(ReadFolder(m_Resources), m_Host.Installed());
}

TEST_F(ResourceUpdateTest, TakesAnUpperCaseHashButFetchesItsFileEveryTime)
{
    m_Host.AddFile("file", "bytes");
    m_Host.FileList[0]["hash"] = Text::ToUpper(m_Host.FileList[0]["hash"].get<std::string>());
    EXPECT_TRUE(Run());
    // Version 7 is on record by now, yet the file is fetched again. The download's check accepts
    // capitals in the hash, but the check of the file on disk does not.
    EXPECT_TRUE(Run());
    EXPECT_EQ(m_Web.Count("/files/"), 2);
}

TEST_F(ResourceUpdateTest, HoldsFiveDownloadsAtATimeAndReportsThoseStartedAndTheSpeed)
{
    for (int number = 0; number < 7; ++number) {
        const std::string bytes = Noise(4096, static_cast<unsigned>(number) + 1);
        m_Host.AddFile(std::to_string(number), bytes);
        // Replaces the reply that `AddFile` has just set up with one that stalls until `Resume`.
        m_Web.Serve(ResourceHost::PathOf(std::to_string(number)), {.Body = bytes, .Stalls = true});
    }
    Begin();
    // The share counts downloads started, not finished: 5 of 7 is 71 percent.
    WaitFor([&] { return m_Page->Emit("UpdateDownloadConfirmed"), m_Page->Count("update('download', 71, ") > 0; });
    RunSeconds(20.0f);
    EXPECT_EQ(m_Web.Count("/files/"), 5);
    // After twenty seconds without a byte the speed has sunk to 0, and no stalled download has
    // made room for a sixth.
    EXPECT_EQ(m_Page->Scripts.back(), "interface('Loading').update('download', 71, 0)");

    m_Web.Resume();
    WaitFor([&] { return m_HasFinished; });
    EXPECT_EQ(ReadFolder(m_Resources), m_Host.Installed());
}

TEST(DownloadSpeedTest, IsTheMeanOfTheLastFifteenSamples)
{
    DownloadSpeed speed;
    speed.Count(30 * 1024);
    speed.Advance(1.0f);
    // One second exactly does not complete a sample yet. The next call does, and the sample holds
    // all 30 KiB counted since the start.
    EXPECT_EQ(speed.KibibytesPerSecond(), std::nullopt);
    speed.Advance(1.0f);
    EXPECT_EQ(speed.KibibytesPerSecond(), 30);
    // Fourteen empty samples join the first: 30 / 15 = 2. The one after them pushes the 30 out.
    for (int sample = 1; sample < 15; ++sample)
        speed.Advance(1.1f);
    EXPECT_EQ(speed.KibibytesPerSecond(), 2);
    speed.Advance(1.1f);
    EXPECT_EQ(speed.KibibytesPerSecond(), 0);
}

TEST_F(ResourceUpdateTest, FailsAfterTwentyAttemptsAtAFileThatComesWrong)
{
    m_Host.AddFile("it's", "right");
    // The file should have five bytes. `wrong` has five as well, so only the hash can tell.
    const std::pair<FakeWebServer::Reply, std::string> cases[] = {
        {{.Status = 404}, "The server answered with status 404"},
        {{.Body = "righ"}, "Invalid file size"},
        {{.Body = "right!"}, "Invalid file size"},
        {{.Body = "wrong"}, "Invalid file hash"},
    };
    for (const auto& [reply, reason] : cases) {
        m_Web.Serve(ResourceHost::PathOf("it's"), reply);
        // The server goes on counting across the cases, so each compares with its own start.
        const int before = m_Web.Count("/files/");
        const double began = Time::UnscaledNow();
        m_Log.Clear();

        EXPECT_FALSE(Run());
        EXPECT_EQ(m_Web.Count("/files/") - before, 20);
        // Twenty attempts have nineteen pauses between them, of at least three seconds each.
        EXPECT_GE(Time::UnscaledNow() - began, 19 * 3.0);
        // The page gets the name escaped for its script, while the log has it plain.
        EXPECT_EQ(m_Page->Scripts.back(), "interface('Loading').onFailed('it\\'s', '" + reason + "')");
        EXPECT_EQ(m_Log.Count("Failed to download file it's. Reason: " + reason), 1);
    }
}

TEST_F(ResourceUpdateTest, TouchesNothingOnAListThatIsHostileOrMalformed)
{
    Files::Write(m_Resources / "stray", "still here");
    m_Host.AddFile("file", "bytes");
    m_Host.AddArchive("pack.zip", {{"packed", "bytes"}});
    const Json sound = {{"files", m_Host.FileList}, {"archives", m_Host.ArchiveList}};

    // Each lie replaces one place in otherwise sound lists. Entry 0 is the single file and entry 1
    // the packed one, whose archive must be 0: there is no archive 1, and -2 is below the mark for
    // none. Archive 2 leaves a gap in the numbering. The length 9 keeps the zero byte inside the
    // path, where a plain literal would end.
    const std::pair<const char*, Json> lies[] = {
        {"/files/0/path", "../escaped"},
        {"/files/0/path", "a/../../escaped"},
        {"/files/0/path", (m_Folder / "escaped").string()},
        {"/files/0/path", std::string("file\0.txt", 9)},
        {"/files/0/path", ""},
        {"/files/0/path", "<img>/../.."},
        {"/files/0/size", -1},
        {"/files/0/size", "5"},
        {"/files/0/hash", nullptr},
        {"/files/1/archive", 1},
        {"/files/1/archive", -2},
        {"/files", 5},
        {"/archives/0/path", "../escaped.zip"},
        {"/archives/2", sound["archives"]["0"]},
        {"/archives", Json::array()},
    };
    for (const auto& [place, lie] : lies) {
        SCOPED_TRACE(place + DumpJson(lie));
        Json lists = sound;
        lists[Json::json_pointer(place)] = lie;
        m_Host.FileList = lists["files"];
        m_Host.ArchiveList = lists["archives"];

        EXPECT_FALSE(Run());
        EXPECT_THAT(m_Page->Scripts.back(), StartsWith("interface('Loading').state = 'custom'; "
                                                       "interface('Loading').stateText = 'Произошла ошибка<br>"));
        // The reason is shown as markup, so a tag from a listed path must not get into it.
        EXPECT_EQ(m_Page->Count("<img>"), 0);
    }
    EXPECT_EQ(m_Web.Count("/files/"), 0);
    // Even the sweep must wait until the lists have proved sound.
    EXPECT_TRUE(fs::exists(m_Resources / "stray"));
}

TEST_F(ResourceUpdateTest, FailsOnAnArchiveThatIsHostileDamagedOrNotAsListed)
{
    const FileSet files{{"packed", Noise(5000)}};
    const std::string sound = Sandbox::ZipArchive(files);
    std::string flipped = sound;
    // Noise does not compress, so the middle of the archive lies in the entry's data, where one
    // changed bit breaks the checksum.
    flipped[sound.size() / 2] ^= 1;
    // The content of a link's entry is its target, here the test's own folder.
    std::string link = Sandbox::ZipArchive({{"packed", m_Folder.Path()}});
    link.replace(link.find("PK\1\2") + 40, 2, "\xFF\xA1"); // The entry's mode: a symbolic link.

    // Half an archive has lost the directory at its end. Noise of another seed has the right size
    // and a valid checksum, so only the listed hash refuses it. The last archive lacks the listed
    // file and brings a version of its own, which must not get recorded.
    const std::pair<std::string, const char*> cases[] = {
        {Sandbox::ZipArchive({{"../escaped", "x"}}), "onFailed('pack.zip', 'The path"},
        {Sandbox::ZipArchive({{m_Folder / "escaped", "x"}}), "onFailed('pack.zip', 'The path"},
        {link, "is a symbolic link"},
        {sound.substr(0, sound.size() / 2), "onFailed('pack.zip', "},
        {flipped, "onFailed('pack.zip', 'CRC"},
        {Sandbox::ZipArchive({{"packed", Noise(5000, 2)}}), "onFailed('packed', 'Invalid file hash')"},
        {Sandbox::ZipArchive({{"resources_version.txt", "7"}}), "onFailed('packed', "},
    };
    for (const auto& [zip, report] : cases) {
        // Archives are numbered by the size of their list, so clearing both lists makes each
        // case's archive number 0 again.
        m_Host.FileList.clear();
        m_Host.ArchiveList.clear();
        m_Host.AddArchive("pack.zip", files, zip);
        EXPECT_FALSE(Run());
        EXPECT_THAT(m_Page->Scripts.back(), HasSubstr(report));
    }
    EXPECT_FALSE(fs::exists(m_Folder / "escaped") || fs::exists(m_Folder / "data/escaped"));
}

TEST_F(ResourceUpdateTest, WritesAnEntryOnlyAtItsListedSizeAndNothingOfOneUnlisted)
{
    // Some seventy kilobytes that inflate to sixteen megabytes.
    const std::string zeros(16 << 20, '\0');
    const std::pair<std::string, const char*> cases[] = {
        {zeros, "onFailed('pack.zip', 'packed is longer than the 4 bytes that the list gives it')"},
        {"zer", "onFailed('pack.zip', 'packed is shorter than the 4 bytes that the list gives it')"},
    };
    for (const auto& [packed, report] : cases) {
        m_Host.FileList.clear();
        m_Host.ArchiveList.clear();
        m_Host.AddArchive("pack.zip", {{"first", "kept"}, {"packed", "zero"}},
                          Sandbox::ZipArchive({{"first", "kept"}, {"packed", packed}}));
        EXPECT_FALSE(Run());
        EXPECT_THAT(m_Page->Scripts.back(), HasSubstr(report));
        EXPECT_FALSE(fs::exists(m_Resources / "packed"));
        // This entry is sound and as listed, but a failed archive must leave nothing of itself
        // behind.
        EXPECT_FALSE(fs::exists(m_Resources / "first"));
    }

    m_Host.FileList.clear();
    m_Host.ArchiveList.clear();
    // An entry that is not listed is no reason to fail: it is passed over, whatever its size.
    m_Host.AddArchive("pack.zip", {{"packed", "zero"}}, Sandbox::ZipArchive({{"packed", "zero"}, {"unlisted", zeros}}));
    EXPECT_TRUE(Run());
    EXPECT_EQ(Files::Read(m_Resources / "packed"), "zero");
    EXPECT_FALSE(fs::exists(m_Resources / "unlisted"));
}

/// `zip` with the last entry of its central directory given `copies` times, each naming the same stored file.
std::string WithLastEntryRepeated(const std::string& zip, int copies)
{
    // Places in the record that ends the archive, and their lengths in bytes.
    constexpr std::pair<std::size_t, int> EntriesOnThisDisk{8, 2};
    constexpr std::pair<std::size_t, int> Entries{10, 2};
    constexpr std::pair<std::size_t, int> DirectoryBytes{12, 4};
    constexpr std::pair<std::size_t, int> DirectoryStart{16, 4};

    // Searches from the back, because the closing record and the last directory entry stand at the
    // end of the archive.
    const std::size_t end = zip.rfind("PK\5\6");
    const std::size_t last = zip.rfind("PK\1\2", end);
    std::string record = zip.substr(end);
    const auto read = [&record](std::pair<std::size_t, int> field) {
        // The fields are little-endian, so the highest byte is read first and shifted up.
        std::size_t value = 0;
        for (int byte = field.second - 1; byte >= 0; --byte)
            value = (value << 8) | static_cast<unsigned char>(record[field.first + byte]);
        return value;
    };
    const auto write = [&record](std::pair<std::size_t, int> field, std::size_t value) {
        for (int byte = 0; byte < field.second; ++byte)
            record[field.first + byte] = static_cast<char>(value >> (8 * byte));
    };

    std::string repeated = zip.substr(0, end);
    for (int copy = 1; copy < copies; ++copy)
        repeated += zip.substr(last, end - last);
    // The entry is already there once: two entries and five copies make 2 + 5 - 1 = 6.
    const std::size_t count = read(Entries) + copies - 1;
    write(EntriesOnThisDisk, count);
    write(Entries, count);
    // The directory still starts where it did, as the copies come after its entries. Only its
    // length grows, and without this the directory would not match its record.
    write(DirectoryBytes, repeated.size() - read(DirectoryStart));
    return repeated + record;
}

TEST_F(ResourceUpdateTest, RefusesAnArchiveThatNamesAPathTwiceAndWritesNothingOfIt)
{
    // Some seventy kilobytes that name sixteen megabytes over and over, each copy written over the last.
    const std::string zeros(16 << 20, '\0');
    // The set of files is a map and cannot hold one name twice, so the first case repeats a
    // directory entry by hand. The other two use names that differ as text but lead to the same
    // path.
    const std::pair<std::string, std::string> cases[] = {
        {WithLastEntryRepeated(Sandbox::ZipArchive({{"first", "kept"}, {"packed", zeros}}), 5), "packed"},
        {Sandbox::ZipArchive({{"first", "kept"}, {"./packed", zeros}, {"packed", zeros}}), "packed"},
        {Sandbox::ZipArchive({{"first", "kept"}, {"a//packed", zeros}, {"a/packed", zeros}}), "a/packed"},
    };
    for (const auto& [zip, path] : cases) {
        SCOPED_TRACE(path);
        m_Host.FileList.clear();
        m_Host.ArchiveList.clear();
        m_Host.AddArchive("pack.zip", {{"first", "kept"}, {path, zeros}}, zip);
        EXPECT_FALSE(Run());
        EXPECT_THAT(m_Page->Scripts.back(),
                    HasSubstr("onFailed('pack.zip', 'The archive names " + path + " more than once')"));
        EXPECT_FALSE(fs::exists(m_Resources / path));
        EXPECT_FALSE(fs::exists(m_Resources / "first"));
    }
}

TEST_F(ResourceUpdateTest, NeitherSweepsNorWritesThroughASymbolicLink)
{
    // The unlisted file would be swept if the updater went through the linked folder, and the
    // listed one overwritten.
    const FileSet outside{{"listed", "mine"}, {"unlisted", "mine"}};
    for (const auto& [path, bytes] : outside)
        Files::Write(m_Folder / "outside" / path, bytes);
    fs::create_directory_symlink(m_Folder / "outside", m_Resources / "folder");
    fs::create_symlink(m_Folder / "outside/listed", m_Resources / "file");
    m_Host.AddFile("file", "ours");
    m_Host.AddArchive("pack.zip", {{"folder/listed", "ours"}});

    EXPECT_TRUE(Run());
    // `ReadFolder` reports a link as `a link`, so equality also means that real files have taken
    // the places of both links.
    EXPECT_EQ(ReadFolder(m_Resources), m_Host.Installed());
    EXPECT_EQ(ReadFolder(m_Folder / "outside"), outside);
}

/// While it lives, writing a file fails beyond its first megabyte.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &m_Usual);
        const rlimit small{1 << 20, m_Usual.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the updater can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Lowers only the soft limit. The hard one stays, so the destructor may raise the soft
        // limit again without privileges.
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_Usual); }

private:
    rlimit m_Usual{};
};

TEST_F(ResourceUpdateTest, RecordsNoVersionWhenTheDiskFillsAndMendsAllOnceThereIsRoom)
{
    // Twice what the limit allows, but so uniform that the archive itself stays small: it is the
    // extraction that fails.
    const std::string large(2 << 20, 'x');
    m_Host.AddArchive("pack.zip", {{"packed", large}});
    {
        const FullDisk disk;
        EXPECT_FALSE(Run());
        EXPECT_THAT(m_Page->Scripts.back(), HasSubstr("Could not write packed"));

        // The same failure for a file that is fetched by itself.
        m_Host.AddFile("single", large);
        EXPECT_FALSE(Run());
        EXPECT_THAT(m_Page->Scripts.back(), HasSubstr("Could not write single"));
    }
    // The limit has ended with the block above, so the same lists now install completely.
    EXPECT_TRUE(Run());
    // A plain comparison keeps a failure from printing megabytes of contents.
    EXPECT_TRUE(ReadFolder(m_Resources) == m_Host.Installed());
}

} // namespace
} // namespace Quarro::Testing
