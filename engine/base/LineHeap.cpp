#include "engine/base/LineHeap.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

namespace Quarro::LineHeap {
namespace {

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The sanitizers see what becomes of each object only when it has memory of its own from the system's heap.
constexpr bool IsPooled = false;
#else
constexpr bool IsPooled = true;
#endif

/// Larger objects are few, and take their memory from the system's heap.
constexpr std::size_t LargestPooled = 8 * 1024;
constexpr std::size_t SizeCount = LargestPooled / CacheLineBytes;
/// What a size takes at once: each of its objects lies beside the one made before it, as far as this goes.
constexpr std::size_t RunBytes = 64 * 1024;
/// A large page, which the system backs with one entry of its page tables where it can.
constexpr std::size_t RegionBytes = 2 * 1024 * 1024;
static_assert(RegionBytes % RunBytes == 0 && RunBytes % LargestPooled == 0);

constexpr std::align_val_t LineAlignment{CacheLineBytes};

std::size_t SizeIndex(std::size_t bytes)
{
    return (bytes + CacheLineBytes - 1) / CacheLineBytes - 1;
}

class Heap {
public:
    void* Allocate(std::size_t index)
    {
        const std::scoped_lock lock(m_Mutex);
        Size& size = m_Sizes[index];
        const std::size_t bytes = (index + 1) * CacheLineBytes;
        if (FreeBlock* block = size.FirstFree) {
            size.FirstFree = block->Next;
            m_BytesInUse += bytes;
            return block;
        }
        if (static_cast<std::size_t>(size.RunEnd - size.Next) < bytes) {
            size.Next = TakeRun();
            size.RunEnd = size.Next + RunBytes;
        }
        m_BytesInUse += bytes;
        return std::exchange(size.Next, size.Next + bytes);
    }

    void Free(void* block, std::size_t index) noexcept
    {
        const std::scoped_lock lock(m_Mutex);
        Size& size = m_Sizes[index];
        size.FirstFree = ::new (block) FreeBlock{size.FirstFree};
        m_BytesInUse -= (index + 1) * CacheLineBytes;
    }

    std::size_t BytesInUse()
    {
        const std::scoped_lock lock(m_Mutex);
        return m_BytesInUse;
    }

private:
    struct FreeBlock {
        FreeBlock* Next;
    };
    struct Size {
        FreeBlock* FirstFree = nullptr;
        std::byte* Next = nullptr;
        std::byte* RunEnd = nullptr;
    };

    std::byte* TakeRun()
    {
        if (m_RegionNext == m_RegionEnd) {
            // Twice as much as needed is mapped, so that a region aligned to its size lies within; the rest goes back.
            void* mapped = mmap(nullptr, 2 * RegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (mapped == MAP_FAILED)
                throw std::bad_alloc();
            const auto start = reinterpret_cast<std::uintptr_t>(mapped);
            const std::uintptr_t aligned = (start + RegionBytes - 1) & ~(RegionBytes - 1);
            if (aligned > start)
                munmap(mapped, aligned - start);
            if (const std::uintptr_t end = start + 2 * RegionBytes; end > aligned + RegionBytes)
                munmap(reinterpret_cast<void*>(aligned + RegionBytes), end - aligned - RegionBytes);
            // Without large pages the region still works, page by page.
            madvise(reinterpret_cast<void*>(aligned), RegionBytes, MADV_HUGEPAGE);
            m_RegionNext = reinterpret_cast<std::byte*>(aligned);
            m_RegionEnd = m_RegionNext + RegionBytes;
        }
        return std::exchange(m_RegionNext, m_RegionNext + RunBytes);
    }

    std::mutex m_Mutex;
    std::array<Size, SizeCount> m_Sizes;
    std::byte* m_RegionNext = nullptr;
    std::byte* m_RegionEnd = nullptr;
    std::size_t m_BytesInUse = 0;
};

/// Never destroyed: objects may still be given back while the program's statics go.
Heap& TheHeap()
{
    static Heap* const heap = new Heap;
    return *heap;
}

} // namespace

void* Allocate(std::size_t bytes)
{
    if (!IsPooled || bytes == 0 || bytes > LargestPooled)
        return ::operator new(bytes, LineAlignment);
    return TheHeap().Allocate(SizeIndex(bytes));
}

void Free(void* block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    if (!IsPooled || bytes == 0 || bytes > LargestPooled)
        return ::operator delete(block, bytes, LineAlignment);
    TheHeap().Free(block, SizeIndex(bytes));
}

std::size_t BytesInUse()
{
    return IsPooled ? TheHeap().BytesInUse() : 0;
}

} // namespace Quarro::LineHeap
