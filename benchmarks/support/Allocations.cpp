/*
 * Replaces the program's global `new` and `delete` to keep a count for each thread, and reports
 * how far it rises while the work runs.
 */
#include "benchmarks/support/Allocations.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

std::size_t Quarro::Testing::CountAllocations(const std::function<void()>& /*work*/)
{
    throw std::logic_error("Allocations are counted only in the release build");
}

#else

namespace {
thread_local std::size_t t_Allocations = 0;
}

void* operator new(std::size_t size)
{
    ++t_Allocations;
    // `malloc(0)` may return null, which would be mistaken for exhausted memory, so an empty
    // request asks for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}

std::size_t Quarro::Testing::CountAllocations(const std::function<void()>& work)
{
    const std::size_t before = t_Allocations;
    work();
    return t_Allocations - before;
}

#endif
