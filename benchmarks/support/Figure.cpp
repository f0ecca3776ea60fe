/*
 * Gives the benchmarks their measuring tools: wall-clock timing, the median, memory readings, and
 * a printed line that sets a figure against its goal. A missed goal prints "short" but does not
 * fail the test.
 */
#include "benchmarks/support/Figure.h"

#include "engine/base/LineHeap.h"

#include <fmt/format.h>
#include <unistd.h>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>

namespace Quarro::Testing {

Goal AtMost(double limit)
{
    return {.Limit = limit, .IsCeiling = true};
}

Goal AtLeast(double limit)
{
    return {.Limit = limit, .IsCeiling = false};
}

void ReportFigure(std::string_view name, double measured, Goal goal, std::string_view unit)
{
    // Reaching the limit exactly is enough, and a measurement that is not a number counts as short
    // either way.
    const bool reached = goal.IsCeiling ? measured <= goal.Limit : measured >= goal.Limit;
    fmt::print("figure: {:<72}  {:>14}  {:>16}  {}\n", name, fmt::format("{:.2f} {}", measured, unit),
               fmt::format("{} {:g} {}", goal.IsCeiling ? "<=" : ">=", goal.Limit, unit), reached ? "ok" : "short");
}

double MeasureSeconds(const std::function<void()>& work, int runs)
{
    // Any run beats infinity, which is also the result if `runs` is below one.
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    // Of 200 values this takes index 100, the 101st in order. The list must not be empty.
    return values[values.size() / 2];
}

double ResidentMegabytes()
{
    double totalPages = 0.0;
    double residentPages = 0.0;
    // The first two fields are counts of pages, so 25,600 resident pages of 4,096 bytes make 100
    // MB. If the file cannot be opened, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(getpagesize()) / (1024.0 * 1024.0);
}

double AllocatedMegabytes()
{
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    const auto bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // Every arena's chunks in use, the blocks too large for an arena that have their own mapping, and the objects that
    // have runs of their own in the line heap.
    const struct mallinfo2 heap = mallinfo2();
    const auto bytes = static_cast<double>(heap.uordblks + heap.hblkhd + LineHeap::BytesInUse());
#endif
    return bytes / (1024.0 * 1024.0);
}

} // namespace Quarro::Testing
