/*
 * Checks that a stream over part of another buffer stays inside its bounds, also when nested.
 */
#include "client/core/update/FrameStream.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

namespace Quarro::Testing {
namespace {

TEST(FrameStreamTest, ReadsAndSeeksOnlyInsideItsWindow)
{
    std::stringbuf base("0123456789abcdefghij");
    FrameStream window(base, 10, 6);
    // Two zeros remain after the six bytes read and end the string.
    std::array<char, 8> buffer{};
    EXPECT_EQ(window.Read(buffer), 6);
    EXPECT_STREQ(buffer.data(), "abcdef");
    EXPECT_EQ(window.Read(buffer), 0);

    // Counts back from the end: 6 - 2 = 4.
    EXPECT_EQ(window.Seek(2, std::ios::end), 4);
    EXPECT_THROW(window.Seek(7, std::ios::beg), std::out_of_range);
    EXPECT_THROW(window.Seek(-5, std::ios::cur), std::out_of_range);
    EXPECT_EQ(window.Position(), 4);

    FrameStream inner(window, 1, 3);
    EXPECT_EQ(inner.AbsoluteOffset(), 1 + 4 + 10);
    // Moving the base shows that reads find their own place: offset 1 in the window is 11 in the
    // base.
    base.pubseekpos(0);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(&inner), {}), "bcd");
}

} // namespace
} // namespace Quarro::Testing
