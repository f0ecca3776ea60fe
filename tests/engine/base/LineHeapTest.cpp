#include "engine/base/LineHeap.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Quarro::Testing {
namespace {

struct Block {
    std::byte* Memory;
    std::size_t Bytes;
    std::byte Mark;
};

Block Take(std::size_t bytes, std::size_t mark)
{
    Block block{static_cast<std::byte*>(LineHeap::Allocate(bytes)), bytes, static_cast<std::byte>(mark)};
    std::memset(block.Memory, static_cast<int>(block.Mark), bytes);
    return block;
}

bool IsIntact(const Block& block)
{
    for (std::size_t at = 0; at < block.Bytes; ++at) {
        if (block.Memory[at] != block.Mark)
            return false;
    }
    return true;
}

TEST(LineHeap, GivesAlignedBlocksThatStayApartThroughReuse)
{
    // Each size is rounded up to whole lines; the last two are beyond the runs and come from the system's heap.
    const std::vector<std::size_t> sizes{1, 63, 64, 65, 200, 1000, 4096, 8192, 8193, 20000};
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round) {
        for (const std::size_t bytes : sizes) {
            for (int copy = 0; copy < 40; ++copy)
                blocks.push_back(Take(bytes, blocks.size()));
        }
        // Give back every other one, so that the next round takes blocks that were given back.
        std::vector<Block> kept;
        for (std::size_t index = 0; index < blocks.size(); ++index) {
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(blocks[index].Memory) % CacheLineBytes, 0u);
            ASSERT_TRUE(IsIntact(blocks[index])) << blocks[index].Bytes << " bytes, block " << index;
            if (index % 2 == 0)
                LineHeap::Free(blocks[index].Memory, blocks[index].Bytes);
            else
                kept.push_back(blocks[index]);
        }
        blocks = std::move(kept);
    }
    for (const Block& block : blocks) {
        EXPECT_TRUE(IsIntact(block));
        LineHeap::Free(block.Memory, block.Bytes);
    }
}

TEST(LineHeap, PutsObjectsOfOneSizeSideBySide)
{
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "under the sanitizers each object has its memory from the system's heap";
#endif
    // A size that nothing else in the tests asks for, so that no block given back is taken first.
    constexpr std::size_t Bytes = 7 * CacheLineBytes - 3;
    constexpr std::size_t Stride = 7 * CacheLineBytes;
    std::vector<std::byte*> taken;
    for (int count = 0; count < 50; ++count) {
        taken.push_back(static_cast<std::byte*>(LineHeap::Allocate(Bytes)));
        // Other sizes in between do not come between them.
        LineHeap::Free(LineHeap::Allocate(100), 100);
    }
    int besideTheLast = 0;
    for (std::size_t index = 1; index < taken.size(); ++index)
        besideTheLast += taken[index] == taken[index - 1] + Stride;
    // Only where a run ends does the next one start elsewhere.
    EXPECT_GE(besideTheLast, 47);
    for (std::byte* block : taken)
        LineHeap::Free(block, Bytes);
}

} // namespace
} // namespace Quarro::Testing
