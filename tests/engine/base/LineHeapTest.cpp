#include "engine/base/LineHeap.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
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

TEST(LineHeap, KeepsBlocksApartAcrossManyRegions)
{
    // Eight regions' worth of the largest size in runs: after the first, each region is the one readied ahead by the
    // heap's own thread, or one mapped at once where that is not ready yet. Under the sanitizers the heap has no such
    // thread: it is checked only in the builds without them.
    constexpr std::size_t Bytes = 8192;
    std::vector<Block> blocks;
    for (std::size_t count = 0; count < 8 * 256; ++count)
        blocks.push_back(Take(Bytes, count % 251 + 1));
    std::vector<std::byte*> starts;
    for (const Block& block : blocks)
        starts.push_back(block.Memory);
    std::ranges::sort(starts);
    for (std::size_t index = 1; index < starts.size(); ++index)
        ASSERT_GE(starts[index], starts[index - 1] + Bytes) << "block " << index << " overlaps the one before it";
    // Nothing readied behind a block's back clears what it holds.
    for (const Block& block : blocks) {
        EXPECT_TRUE(IsIntact(block));
        LineHeap::Free(block.Memory, block.Bytes);
    }
}

constexpr const char* Unpooled = "under the sanitizers each object has its memory from the system's heap";

TEST(LineHeap, PutsObjectsOfOneSizeSideBySideAndReusesWhatIsGivenBack)
{
    if (!LineHeap::IsPooled)
        GTEST_SKIP() << Unpooled;
    // A size that nothing else asks for in this test's process, which has it to itself as each test has under ctest: no
    // block given back is then taken first.
    constexpr std::size_t Bytes = 7 * CacheLineBytes - 3;
    constexpr std::size_t Stride = 7 * CacheLineBytes;
    std::vector<std::byte*> taken;
    std::vector<void*> others;
    for (int count = 0; count < 50; ++count) {
        taken.push_back(static_cast<std::byte*>(LineHeap::Allocate(Bytes)));
        // Other sizes made in between do not come between them.
        others.push_back(LineHeap::Allocate(100));
    }
    int besideTheLast = 0;
    for (std::size_t index = 1; index < taken.size(); ++index)
        besideTheLast += taken[index] == taken[index - 1] + Stride;
    // Only where a run ends does the next one start elsewhere.
    EXPECT_GE(besideTheLast, 48);

    // A block given back is the next of any size that rounds to the same lines.
    LineHeap::Free(taken[10], Bytes);
    EXPECT_EQ(LineHeap::Allocate(Stride), taken[10]);
    for (std::byte* block : taken)
        LineHeap::Free(block, Bytes);
    for (void* block : others)
        LineHeap::Free(block, 100);
}

struct alignas(CacheLineBytes) Piece : LineHeapAllocated {
    virtual ~Piece() = default;
    std::array<std::byte, 300> Payload{};
};
struct LargerPiece final : Piece {
    std::array<std::byte, 2000> More{};
};
struct RefusedPiece final : Piece {
    RefusedPiece() { throw std::runtime_error("refused"); }
};

TEST(LineHeap, TakesBackWhatATypeGivesUpThroughItsBaseOrItsThrowingConstructor)
{
    if (!LineHeap::IsPooled)
        GTEST_SKIP() << Unpooled;
    const std::size_t before = LineHeap::BytesInUse();
    std::unique_ptr<Piece> larger = std::make_unique<LargerPiece>();
    EXPECT_EQ(LineHeap::BytesInUse(),
              before + (sizeof(LargerPiece) + CacheLineBytes - 1) / CacheLineBytes * CacheLineBytes);
    larger.reset();
    EXPECT_EQ(LineHeap::BytesInUse(), before);

    EXPECT_THROW(std::make_unique<RefusedPiece>(), std::runtime_error);
    EXPECT_EQ(LineHeap::BytesInUse(), before);
}

} // namespace
} // namespace Quarro::Testing
