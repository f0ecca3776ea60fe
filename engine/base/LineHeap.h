#pragma once

#include "engine/base/CacheLine.h"

#include <cstddef>
#include <new>

namespace Quarro {

/// Memory for the types that a frame walks by the thousand (`CacheLine.h`). Each size of object has runs of its own,
/// so a pass over one type reads its objects side by side rather than one in every few kilobytes of the heap, and the
/// runs lie in large pages, so a pass over a crowd's objects does not spend one page-table lookup on each. Memory that
/// is given back is kept for the next object of its size. Any thread.
namespace LineHeap {

/// Aligned to a cache line. Throws `std::bad_alloc` when the system has no more.
void* Allocate(std::size_t bytes);
/// `bytes` is what was asked of `Allocate`.
void Free(void* block, std::size_t bytes) noexcept;

} // namespace LineHeap

/// Gives a type, and every type derived from it, its memory from the line heap.
struct LineHeapAllocated {
    static void* operator new(std::size_t bytes) { return LineHeap::Allocate(bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t) { return LineHeap::Allocate(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { LineHeap::Free(block, bytes); }
    static void operator delete(void* block, std::size_t bytes, std::align_val_t) noexcept
    {
        LineHeap::Free(block, bytes);
    }
};

} // namespace Quarro
