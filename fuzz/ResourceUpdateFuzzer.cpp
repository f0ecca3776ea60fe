#include "client/core/update/CacheCheck.h"
#include "client/core/update/Extraction.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "sandbox/content/ZipArchive.h"
#include "tests/support/TemporaryFolder.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace Quarro::Testing {
namespace {

namespace fs = std::filesystem;

constexpr int MostPathPieces = 4;
constexpr int MostEntries = 4;
/// Far more than `ArbitraryArchive` makes of its few short entries.
constexpr std::uintmax_t LongestArchiveMade = 4096;

/// Made of the pieces that paths go wrong by. Should one get through, it still stays inside `yard`.
std::string ArbitraryPath(FuzzedDataProvider& input, const fs::path& yard)
{
    std::string path = input.ConsumeIntegralInRange(0, 15) == 1 ? yard.string() + "/" : "";
    for (int pieces = input.ConsumeIntegralInRange(1, MostPathPieces); pieces > 0; --pieces) {
        path += input.PickValueInArray({"a", "b.zip", "a/", "../", "./", "a//", "..\\", ".", "resources_version.txt"});
        if (input.ConsumeIntegralInRange(0, 7) == 1)
            path += input.ConsumeIntegral<char>();
    }
    return path;
}

std::string Damaged(std::string bytes, FuzzedDataProvider& input)
{
    for (int flips = input.ConsumeIntegralInRange(0, 4); flips > 0 && !bytes.empty(); --flips)
        bytes[input.ConsumeIntegralInRange<std::size_t>(0, bytes.size() - 1)] = input.ConsumeIntegral<char>();
    return bytes;
}

ResourceList ArbitraryList(FuzzedDataProvider& input, const fs::path& yard)
{
    Json files = Json::array();
    for (int entries = input.ConsumeIntegralInRange(0, MostEntries); entries > 0; --entries) {
        files.push_back({{"path", ArbitraryPath(input, yard)},
                         {"size", input.PickValueInArray<Json>({5, 0, -1, 1e300, ~std::uint64_t{0}})},
                         {"hash", ""},
                         {"archive", input.PickValueInArray({-1, 0, 1, -2})}});
    }
    const Json archives = {{"0", {{"path", ArbitraryPath(input, yard) + ".zip"}, {"size", 1}}}};
    const std::string filesText = Damaged(DumpJson({{"list", files}}), input);
    return ResourceList::Parse(filesText, Damaged(DumpJson(archives), input));
}

std::string ArbitraryArchive(FuzzedDataProvider& input, const fs::path& yard)
{
    if (input.ConsumeIntegralInRange(0, 15) == 1)
        return input.ConsumeRemainingBytesAsString();
    std::map<std::string, std::string> entries;
    for (int count = input.ConsumeIntegralInRange(1, MostEntries); count > 0; --count)
        entries[ArbitraryPath(input, yard)] = "bytes";
    return Damaged(Sandbox::ZipArchive(entries), input);
}

/// As the update does it. Refusing its input is fine.
void Update(FuzzedDataProvider& input, const fs::path& yard, const fs::path& resources)
{
    try {
        const ResourceList list = ArbitraryList(input, yard);
        WorkProgress progress;
        for (const ResourceInfo& download : CheckCache(resources, list, progress))
            Files::Write(resources / download.Path, download.Hash ? "bytes" : ArbitraryArchive(input, yard));
        Files::Write(resources / "more.zip", ArbitraryArchive(input, yard));
        ExtractArchives(resources, list, progress);
    } catch (const std::exception&) {
        return;
    }
}

void Fuzz(FuzzedDataProvider input)
{
    // Deeper than any path can climb.
    const TemporaryFolder yard;
    const fs::path resources = yard / "1/2/3/4/5/6/Assets";
    Files::Write(resources / "resources_version.txt", "0");

    // The lists give no file more than a few bytes, and what this writes for a download is a piece of the input or a
    // small archive, so only an archive that inflates could leave more.
    const std::uintmax_t longest = std::max<std::uintmax_t>(input.remaining_bytes(), LongestArchiveMade);
    Update(input, yard.Path(), resources);

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(yard.Path())) {
        const std::string path = entry.path().string() + "/";
        const bool isOurs = path.starts_with(resources.string() + "/") || resources.string().starts_with(path);
        if (!isOurs || entry.is_symlink() || (entry.is_regular_file() && entry.file_size() > longest))
            std::abort();
    }
    if (Files::Read(resources / "resources_version.txt") != "0")
        std::abort();
}

} // namespace
} // namespace Quarro::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Quarro::Testing::Fuzz({data, size});
    return 0;
}
