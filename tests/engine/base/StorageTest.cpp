/*
 * Checks what is stored, read or looked up: preferences on disk, paths kept inside a folder, JSON,
 * the keyed hash and UTF-8. Much of the input is broken on purpose, and the expected result is
 * then a default, a refusal or a replacement character. The preference tests write through one
 * object and read through another, so a value can reach the check only by way of the file.
 */
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/KeyedHash.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

namespace Quarro::Testing {
namespace {

TEST(Preferences, KeepTheirValuesAndKindsAcrossRuns)
{
    const TemporaryFolder folder;
    // Unreadable contents must neither stop the first object from opening nor keep its values from
    // being saved over them.
    Files::Write(folder / "preferences.json", "{ garbled");
    {
        // The block destroys the writer before the reader opens the same file.
        Preferences preferences(folder / "preferences.json");
        preferences.SetInt("int", -3);
        // A whole number stored as a float must come back through GetFloat, although its text
        // could pass for an integer.
        preferences.SetFloat("float", 1.0f);
        preferences.SetString("text", "Жора");
    }

    const Preferences preferences(folder / "preferences.json");
    EXPECT_EQ(preferences.GetInt("int"), -3);
    EXPECT_EQ(preferences.GetFloat("float"), 1.0f);
    EXPECT_EQ(preferences.GetString("text"), "Жора");
    // A value of another kind counts as absent, so the caller's default of 7 is returned.
    EXPECT_EQ(preferences.GetInt("text", 7), 7);
}

TEST(Preferences, StayWholeWhenTheProcessIsKilledInTheMiddleOfAWrite)
{
    const TemporaryFolder folder;
    Preferences(folder / "preferences.json").SetString("name", "old");

    const auto dieWhileWriting = [&] {
        // The 5000 characters cross this limit of 1000 bytes, so the kernel raises SIGXFSZ in the
        // middle of the write. The zero limit below keeps the death from leaving a core file.
        const rlimit fileSize{.rlim_cur = 1000, .rlim_max = 1000};
        const rlimit noCore{};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        setrlimit(RLIMIT_CORE, &noCore);
        // If the signal were ignored, the write would fail with an error and the process would
        // live on.
        std::signal(SIGXFSZ, SIG_DFL);
        Preferences(folder / "preferences.json").SetString("name", std::string(5000, 'x'));
    };
    // The statement runs in a child process, so the limits and the death do not touch the process
    // that then reads the old value.
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(Preferences(folder / "preferences.json").GetString("name"), "old");
}

TEST(Files, KeepOutsidePathsInsideTheirFolder)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(Files::Inside("/data", "a/b..c.txt"), "/data/a/b..c.txt");
    // The `sv` suffix keeps the length of the literal, so the last path really holds its zero
    // byte; made from a plain pointer it would end after `a`.
    for (const std::string_view hostile : {""sv, "/etc/passwd"sv, "../x"sv, "a/../../x"sv, "a\0b"sv})
        EXPECT_FALSE(Files::Inside("/data", hostile)) << hostile;
}

TEST(Json, RefusesNestingThatWouldOverflowTheStack)
{
    EXPECT_FALSE(TryParseJson(std::string(100'000, '[') + std::string(100'000, ']')));
    // These brackets stand in a string, behind an escaped quote. A count of nesting that took that
    // quote for the end of the string would count them too.
    EXPECT_TRUE(TryParseJson("\"\\\"" + std::string(1000, '[') + '"'));
}

/// A large object is read and searched through an index of its keys, a small one without.
TEST(Json, ObjectsOfAnySizeKeepTheirMembersInDocumentOrder)
{
    for (const int count : {3, 100'000}) {
        SCOPED_TRACE(count);
        std::string text = "{";
        for (int member = 0; member < count; ++member)
            text += fmt::format("\"{:06}\":{},", count - member, member);
        // The first key comes again at the end: it keeps its first place, takes the later value
        // and does not add to the size. For a count of 3 the members are 000003, 000002 and
        // 000001, holding "again", 1 and 2.
        Json document = ParseJson(text + fmt::format("\"{:06}\":\"again\"}}", count));

        ASSERT_EQ(document.size(), count);
        EXPECT_EQ(document.begin().key(), fmt::format("{:06}", count));
        EXPECT_EQ(document.begin().value(), "again");
        EXPECT_EQ(std::prev(document.end()).key(), "000001");
        EXPECT_EQ(document.at(std::string_view("000002")), count - 2);
        EXPECT_TRUE(document.contains("000001"));
        EXPECT_FALSE(document.contains("000000"));

        // The erased member is the last but one, so the one behind it moves up a place and must
        // still be found by its key.
        EXPECT_EQ(document.erase("000002"), 1);
        EXPECT_FALSE(document.contains("000002"));
        EXPECT_EQ(document.at("000001"), count - 1);
        EXPECT_EQ(std::prev(document.end()).key(), "000001");

        // Changes to the copy must not show in the original, neither in its members nor in its
        // lookups.
        Json copy = document;
        copy["added"] = true;
        EXPECT_EQ(std::prev(copy.end()).key(), "added");
        EXPECT_FALSE(document.contains("added"));
        EXPECT_NE(copy, document);
        copy.erase("added");
        EXPECT_EQ(copy, document);
    }
    // Order is part of equality: the same members in another order make a different object.
    EXPECT_NE(ParseJson(R"({"a": 1, "b": 2})"), ParseJson(R"({"b": 2, "a": 1})"));
}

/// The keys that the index of a JSON object files its members by: the published values of the hash under the
/// published key, every tail length of a word, and a key of its own in each process.
TEST(KeyedHash, GivesThePublishedValuesAndKeepsItsOwnKeyOtherwise)
{
    const auto bytesUpTo = [](std::size_t count) {
        std::string text;
        for (std::size_t byte = 0; byte < count; ++byte)
            text += static_cast<char>(byte);
        return text;
    };
    constexpr std::uint64_t First = 0x0706050403020100;
    constexpr std::uint64_t Second = 0x0f0e0d0c0b0a0908;
    // Lengths 0 and 8 leave no bytes over after whole words of eight, 1 leaves one, and 7, 15 and
    // 63 leave seven.
    const std::pair<std::size_t, std::uint64_t> published[] = {
        {0, 0x726fdb47dd0e0e31}, {1, 0x74f839c593dc67fd},  {7, 0xab0200f58b01d137},
        {8, 0x93f5f5799a932462}, {15, 0xa129ca6149be45e5}, {63, 0x958a324ceb064572},
    };
    for (const auto& [length, value] : published)
        EXPECT_EQ(KeyedHash(bytesUpTo(length), First, Second), value) << length << " bytes";

    // Within a process the key stays the same, or a member filed under its hash could not be found
    // again.
    EXPECT_EQ(KeyedHash("servers"), KeyedHash("servers"));
    EXPECT_NE(KeyedHash("servers"), KeyedHash("servers", First, Second));
}

TEST(Text, DecodesUtf8AndReplacesWhatIsMalformed)
{
    EXPECT_EQ(Text::DecodeUtf8("aЖ€😀"), U"aЖ€😀");
    EXPECT_EQ(Text::EncodeUtf8(U"aЖ€😀"), "aЖ€😀");
    // Each malformed byte gives one replacement: two for the overlong form, three for the encoded
    // surrogate and two for the sequence cut short. The bars between them survive.
    EXPECT_EQ(Text::DecodeUtf8("\xC0\xA7|\xED\xA0\x80|\xE2\x82"), U"\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD");
}

} // namespace
} // namespace Quarro::Testing
