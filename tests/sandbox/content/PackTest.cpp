/*
 * Packs content into temporary folders and checks what lands on disk: equal input gives equal
 * bytes, the listings agree with the files they name, and the version number moves only with the
 * content. The first test compares two separate folders, while the second keeps packing into one
 * folder so that each run meets the result of the last.
 */
#include "sandbox/content/Pack.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/kit/Sound.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Quarro::Sandbox {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> Digests(const fs::path& folder)
{
    std::map<std::string, std::string> digests;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Paths are taken relative to the folder, so that two folders with different names can
        // compare equal.
        if (entry.is_regular_file())
            digests[entry.path().lexically_relative(folder)] = Digest::Md5OfFile(entry);
    }
    return digests;
}

TEST(Pack, WritesTheSameBytesEveryTimeAndListsThemTruly)
{
    const Testing::TemporaryFolder folder;
    Pack({.Folder = folder / "first"});
    Pack({.Folder = folder / "second"});
    EXPECT_EQ(Digests(folder / "first"), Digests(folder / "second"));

    const fs::path cdn = folder / "first/cdn/Android";
    const Json archives = ParseJson(Files::Read(cdn / "archives.json"));
    const Json files = ParseJson(Files::Read(cdn / "files.json"));
    for (const Json& file : files.at("list")) {
        const int archive = file.at("archive");
        // A negative archive number marks a file that is downloaded by itself; any other is the
        // key of the archive that holds it.
        const Json& download = archive < 0 ? file : archives.at(std::to_string(archive));
        const fs::path path = cdn / "files" / download.at("path").get<std::string>();
        EXPECT_EQ(download.at("size"), fs::file_size(path)) << path;
        // For an archived file the path leads to the whole archive, whose digest is not the file's
        // own.
        if (archive < 0) {
            EXPECT_EQ(file.at("hash"), Digest::Md5OfFile(path)) << path;
        }
    }
}

TEST(Pack, RaisesTheVersionOnlyWhenTheFilesChange)
{
    const Testing::TemporaryFolder folder;
    const auto packTone = [&](float frequency, std::optional<int> version = std::nullopt) {
        ContentSet content;
        for (const char* format : {"wav", "ogg", "mp3"})
            content.AddSound(std::string("Assets/Sounds/Tone.") + format, Sound::Tone(0.1f, frequency));
        return Pack({.Folder = folder.Path(), .ResourcesVersion = version}, content);
    };
    EXPECT_EQ(packTone(440), 1);
    EXPECT_EQ(packTone(440), 1);
    EXPECT_EQ(packTone(880), 2);
    // A version that is asked for is used even though the files are unchanged.
    EXPECT_EQ(packTone(880, 7), 7);
    // The comparison is with the latest pack only: 440 was packed before, but it differs from the
    // 880 just written, and counting goes on from 7.
    EXPECT_EQ(packTone(440), 8);
}

} // namespace
} // namespace Quarro::Sandbox
