#include "engine/base/LineHeap.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

namespace Quarro::LineHeap {
namespace {

/// Larger objects are few, and take their memory from the system's heap.
constexpr std::size_t LargestPooled = 8 * 1024;
constexpr std::size_t SizeCount = LargestPooled / CacheLineBytes;
/// What a size takes at once: each of its objects lies beside the one made before it, as far as this goes.
constexpr std::size_t RunBytes = 64 * 1024;
/// A large page, which the system backs with one entry of its page tables where it can.
constexpr std::size_t RegionBytes = 2 * 1024 * 1024;
static_assert(RegionBytes % RunBytes == 0 && RunBytes % LargestPooled == 0);
/// The smallest page there is, which a write faults in.
constexpr std::size_t PageBytes = 4096;

constexpr std::align_val_t LineAlignment{CacheLineBytes};

std::size_t SizeIndex(std::size_t bytes)
{
    return (bytes + CacheLineBytes - 1) / CacheLineBytes - 1;
}

/// Maps a region aligned to its size and asks for it to lie in a large page. Null when the system has no more.
std::byte* MapRegion() noexcept
{
    // Twice as much as needed is mapped, so that a region aligned to its size lies within; the rest goes back.
    void* mapped = mmap(nullptr, 2 * RegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + RegionBytes - 1) & ~(RegionBytes - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    if (const std::uintptr_t end = start + 2 * RegionBytes; end > aligned + RegionBytes)
        munmap(reinterpret_cast<void*>(aligned + RegionBytes), end - aligned - RegionBytes);
    // Without large pages the region still works, page by page.
    madvise(reinterpret_cast<void*>(aligned), RegionBytes, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
}

/// Has the system back a region now. The first write to a large page waits while the system clears it, and at times
/// while it moves pages about to find one: up to a few milliseconds that would otherwise fall on whichever frame first
/// needs the region.
void FaultIn(std::byte* region) noexcept
{
    // Where the system has no memory to back it now, the region is left to fault in where it is used, as any other.
    if (madvise(region, RegionBytes, MADV_POPULATE_WRITE) == 0 || errno != EINVAL)
        return;
    // A system too old to be asked: a write to each page does the same.
    for (std::size_t at = 0; at < RegionBytes; at += PageBytes)
        *reinterpret_cast<volatile std::byte*>(region + at) = std::byte{0};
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

    /// Under the lock.
    std::byte* TakeRun()
    {
        if (m_RegionNext == m_RegionEnd) {
            std::byte* region = std::exchange(m_Spare, nullptr);
            if (!region)
                region = MapRegion();
            if (!region)
                throw std::bad_alloc();
            m_RegionNext = region;
            m_RegionEnd = region + RegionBytes;
            ++m_RegionsTaken;
            KeepASpare();
        }
        return std::exchange(m_RegionNext, m_RegionNext + RunBytes);
    }

    /// Under the lock. The thread that readies the next region starts with the first one taken, so that a program which
    /// never uses the heap has no such thread, and it is tried only once: without it each region is mapped and backed
    /// where it is first needed.
    void KeepASpare()
    {
        if (!m_TriedSpareMaker) {
            m_TriedSpareMaker = true;
            // No signal is for this thread, whatever the thread that happens to start it was waiting for.
            sigset_t every, before;
            sigfillset(&every);
            pthread_sigmask(SIG_SETMASK, &every, &before);
            try {
                // Never joined: the heap outlives the program's statics, and the thread only ever waits or maps.
                std::thread([this] { MakeSpares(); }).detach();
            } catch (...) {
            }
            pthread_sigmask(SIG_SETMASK, &before, nullptr);
        }
        m_SpareWanted.notify_one();
    }

    /// Keeps one region mapped and backed, ready for the next run that finds the last region used up.
    void MakeSpares()
    {
        std::unique_lock lock(m_Mutex);
        std::uint64_t servedUpTo = 0;
        for (;;) {
            // After a region that could not be had, it waits for the next one taken rather than ask again at once.
            m_SpareWanted.wait(lock, [&] { return !m_Spare && m_RegionsTaken != servedUpTo; });
            servedUpTo = m_RegionsTaken;
            lock.unlock();
            std::byte* region = MapRegion();
            if (region)
                FaultIn(region);
            lock.lock();
            // Only this thread sets the spare, and only when there was none.
            m_Spare = region;
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_SpareWanted;
    std::array<Size, SizeCount> m_Sizes;
    std::byte* m_RegionNext = nullptr;
    std::byte* m_RegionEnd = nullptr;
    std::byte* m_Spare = nullptr;
    std::uint64_t m_RegionsTaken = 0;
    bool m_TriedSpareMaker = false;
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
