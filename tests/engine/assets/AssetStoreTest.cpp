/*
 * Checks how assets are found, shared, refused and read, mostly through the static functions of
 * Assets. Addresses lead through catalogues to files; a handle or a shared pointer keeps the
 * loaded object alive, and a failed load gives null with an error text, while Require throws. The
 * store tests fill real files first and load them afterwards. The last test needs no store, as it
 * reads typed fields straight from a JSON text.
 */
#include "engine/assets/AssetSource.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/Jobs.h"
#include "engine/base/Curve.h"
#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace Quarro::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// An asset whose file is the address of another of its kind, or empty.
struct Link {
    static std::shared_ptr<Link> Load(AssetSource& source)
    {
        // The whole text of the file is the next address, so a test builds a chain or a ring just
        // by what it writes. An empty file ends the chain.
        return std::make_shared<Link>(source.Text().empty() ? nullptr : source.Dependency<Link>(source.Text()));
    }

    std::shared_ptr<Link> Next;
};

class AssetStoreTest : public RuntimeFixture {
protected:
    TestContent m_Content;
};

TEST_F(AssetStoreTest, TheFirstCatalogueWinsAndNoEntryLeavesItsFolder)
{
    const TemporaryFolder folder;
    // The file starts with a UTF-8 byte order mark, which must be gone from the loaded text.
    Files::Write(folder / "mod.txt", "\xEF\xBB\xBFmodded");
    Files::Write(folder / "plain.txt", "plain");
    // Three entries must be turned down without spoiling the good one beside them: a path that
    // climbs out of the folder, an absolute path, and a value that is not a string.
    Files::Write(folder / "mods", R"({"Assets/A.txt": "mod.txt", "Up": "../x", "Root": "/etc/passwd", "Odd": 3})");
    Files::Write(folder / "base", R"({"assets/a.txt": "plain.txt", "Assets/B.txt": "plain.txt"})");
    Files::Write(folder / "broken", "[");

    // The order matters: both catalogues list the first address, in different case, and the one
    // loaded first has to win.
    Finish(Assets::LoadCatalogue(folder / "mods"));
    Finish(Assets::LoadCatalogue(folder / "base"));

    EXPECT_EQ(Finish(Assets::Require<TextAsset>("ASSETS/a.TXT"))->Text, "modded");
    EXPECT_EQ(Finish(Assets::Require<TextAsset>("Assets/B.txt"))->Text, "plain");
    // The last of these is a file that exists in the folder, but no catalogue lists it as an
    // address.
    for (const char* address : {"Up", "Root", "Odd", "plain.txt"})
        EXPECT_FALSE(Assets::Exists(address)) << address;
    EXPECT_THROW(Finish(Assets::LoadCatalogue(folder / "broken")), AssetError);
}

TEST_F(AssetStoreTest, AnAssetIsSharedWhileAnyoneUsesItAndThenUnloaded)
{
    m_Content.Add("Outer", "Inner");
    m_Content.Add("Inner", "");

    AssetHandle<Link> outer = Assets::Load<Link>("Outer");
    // Outer holds Inner through Next. Once Outer is released, this pointer alone keeps Inner
    // loaded, so one asset stays live.
    std::shared_ptr<Link> inner = Finish(outer.Loaded())->Next;
    outer.Release();
    JobSystem::Get().WaitForAll();
    EXPECT_EQ(m_Content.Store().LiveCount(), 1u);
    EXPECT_EQ(Assets::Load<Link>("inner").Get(), inner);

    inner.reset();
    // Here the handle is given up without waiting for its load, which must leave neither Outer nor
    // Inner behind.
    Assets::Load<Link>("Outer").Release();
    JobSystem::Get().WaitForAll();
    EXPECT_EQ(m_Content.Store().LiveCount(), 0u);
}

TEST_F(AssetStoreTest, AFailureIsAValueThatNamesTheAddressAndIsLoggedOnce)
{
    m_Content.Add("Bad.json", "{");
    // One file is there but does not parse, the other was not added at all; both must fail in the
    // same way.
    for (const char* address : {"Bad.json", "Missing.json"}) {
        const auto first = Assets::Load<JsonAsset>(address);
        const auto second = Assets::Load<JsonAsset>(address);

        EXPECT_EQ(Finish(first.Loaded()), nullptr);
        EXPECT_EQ(second.GetBlocking(), nullptr);
        EXPECT_THAT(second.Error(), HasSubstr(address));
        EXPECT_THROW(Finish(Assets::Require<JsonAsset>(address)), AssetError);
        // Two loads and a Require asked for this address, yet the log names it once.
        EXPECT_EQ(m_Log.Count(address), 1);
    }
}

TEST_F(AssetStoreTest, AssetsThatNeedEachOtherFailInsteadOfWaitingForEver)
{
    m_Content.Add("A", "B");
    m_Content.Add("B", "C");
    m_Content.Add("C", "A");

    // Each member of the ring is asked for directly and also as a dependency, so the loads can
    // meet at different points. Repeating gives other timings a chance; a deadlock would show as a
    // test that hangs in GetBlocking.
    for (int attempt = 0; attempt < 50; ++attempt) {
        const auto handles = {Assets::Load<Link>("A"), Assets::Load<Link>("B"), Assets::Load<Link>("C")};
        for (const AssetHandle<Link>& handle : handles) {
            EXPECT_EQ(handle.GetBlocking(), nullptr);
            EXPECT_THAT(handle.Error(), HasSubstr("needs it in turn"));
        }
    }
}

TEST(FieldsTest, AValueThatDoesNotFitIsRefusedByName)
{
    // Values chosen to miss their types: 70000 is above 65535, 1e60 is beyond the range of a
    // float, and the pair is one number short of a Vec3.
    const JsonAsset json(R"({"far": 70000, "huge": 1e60, "digits": " 12 ", "nothing": null, "pair": [1, 2],
                             "curve": [[0, 0], [2, 4], [3, 0]]})");
    const Fields fields = json.Root();

    EXPECT_EQ(fields.Get<int>("far"), 70000);
    EXPECT_EQ(fields.Get<int>("digits"), 12);
    // A null counts as absent: the fallback is given here, while the read without a fallback below
    // throws.
    EXPECT_EQ(fields.Get("nothing", 5), 5);
    // Keys are joined by straight lines: at 0.5, a quarter of the way from 0 to 4 gives 1; at
    // 2.25, a quarter of the way from 4 to 0 gives 3.
    EXPECT_FLOAT_EQ(fields.Get<Curve>("curve").Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(fields.Get<Curve>("curve").Evaluate(2.25f), 3.0f);
    EXPECT_THAT([&] { fields.Get<std::uint16_t>("far"); }, ThrowsMessage<AssetError>(HasSubstr("far")));
    EXPECT_THAT([&] { fields.Get<float>("huge"); }, ThrowsMessage<AssetError>(HasSubstr("huge")));
    EXPECT_THAT([&] { fields.Get<Vec3>("pair"); }, ThrowsMessage<AssetError>(HasSubstr("pair")));
    EXPECT_THAT([&] { fields.Get<int>("nothing"); }, ThrowsMessage<AssetError>(HasSubstr("nothing")));
}

} // namespace
} // namespace Quarro::Testing
