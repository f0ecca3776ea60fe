/*
 * Gives each resource, copies included, a fresh id from one atomic counter, so threads can build
 * them concurrently.
 */
#include "engine/assets/Resource.h"

#include <atomic>

namespace Quarro {
namespace {

std::uint64_t NextId()
{
    static std::atomic<std::uint64_t> last = 0;
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace

Resource::Resource() : m_Id(NextId()) {}

Resource::Resource(const Resource& other) : Name(other.Name), m_Id(NextId()) {}

} // namespace Quarro
