#pragma once

#include "engine/base/CacheLine.h"

#include <cstddef>

namespace Quarro {

/// Memory for the types that a frame walks by the thousand (`CacheLine.h`). Each size of object, in whole lines, has
/// runs of its own, which types of that size share: objects are carved one after another in the order they are made,
/// so a pass over a crowd reads its objects of one type close together rather than one in every few kilobytes of the
/// heap. The runs are asked to lie in large pages, so that where the system grants them a pass over a crowd does not
/// spend a page-table lookup on each object, and a thread of the heap's own readies the next large page before it is
/// needed, so that a frame seldom waits while the system finds and clears one (the first, and any needed before the
/// thread is done with the last, are still mapped where they are needed). A block that is given back serves the next
/// object of its size, wherever it lies, and is never returned to the system. Any thread.
namespace LineHeap {

/// Whether the runs serve objects at all. The sanitizers see what becomes of each object only when it has memory of its
/// own from the system's heap, so under them every object has.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool IsPooled = false;
#else
inline constexpr bool IsPooled = true;
#endif

/// Aligned to a cache line. Throws `std::bad_alloc` when the system has no more.
void* Allocate(std::size_t bytes);
/// `bytes` is what was asked of `Allocate`.
void Free(void* block, std::size_t bytes) noexcept;
/// What the runs hold for objects now alive. The system's heap counts those too large for a run, and every object
/// under the sanitizers.
std::size_t BytesInUse();

} // namespace LineHeap

/// Gives a type, and every type derived from it, its memory from the line heap.
///
/// Every block is aligned to a line, so these serve the types aligned to a line or less as well: a new-expression falls
/// back to the form without the alignment. They are the only forms, so that a constructor that throws gives its block
/// back too.
struct LineHeapAllocated {
    static void* operator new(std::size_t bytes) { return LineHeap::Allocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { LineHeap::Free(block, bytes); }
};

} // namespace Quarro
