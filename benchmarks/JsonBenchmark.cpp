#include "benchmarks/support/Figure.h"
#include "engine/base/Json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Quarro::Testing {
namespace {

/// A server list, a page event or an online count from a hostile endpoint may be one object of this size.
TEST(JsonBenchmark, AMegabyteObjectParsesInAMomentAndKeepsItsOrder)
{
    constexpr int Members = 100'000;
    std::string text = "{";
    for (int member = 0; member < Members; ++member)
        text += fmt::format("{}\"{:06}\":{}", member == 0 ? "" : ",", Members - member, member % 10);
    text += "}";

    Json parsed;
    const double seconds = MeasureSeconds([&] { parsed = ParseJson(text); }, 3);
    ASSERT_EQ(parsed.size(), Members);
    EXPECT_EQ(parsed.begin().key(), fmt::format("{:06}", Members));
    EXPECT_EQ(parsed.at("000001"), (Members - 1) % 10);
    ReportFigure(fmt::format("parsing a JSON object of 100,000 members ({:.1f} MB)", text.size() / 1e6),
                 seconds * 1000.0, AtMost(250), "ms");
}

} // namespace
} // namespace Quarro::Testing
