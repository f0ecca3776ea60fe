/*
 * Measures memory in pages and converts it to bytes.
 */
#include "engine/platform/Memory.h"

#include <unistd.h>

#include <fstream>

namespace Quarro::Memory {

std::size_t UsedBytes()
{
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    // The first two fields are page counts. If the read fails, the zeros stand.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(getpagesize());
}

std::size_t SystemBytes()
{
    return static_cast<std::size_t>(sysconf(_SC_PHYS_PAGES) * getpagesize());
}

} // namespace Quarro::Memory
