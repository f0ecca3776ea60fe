/*
 * Keeps a bounded queue of images, newest in front, and finds one by its distance from the last
 * number given.
 */
#include "sandbox/web/PhotoAlbum.h"

namespace Quarro::Sandbox {

std::size_t PhotoAlbum::Add(std::string png)
{
    const std::scoped_lock lock(m_Mutex);
    m_NewestFirst.push_front(std::move(png));
    if (m_NewestFirst.size() > Capacity)
        m_NewestFirst.pop_back();
    return ++m_LastNumber;
}

std::optional<std::string> PhotoAlbum::Find(std::size_t number) const
{
    const std::scoped_lock lock(m_Mutex);
    // The first test keeps the subtraction from wrapping. With 20 added and 16 kept, number 5 is
    // at index 15 and number 4 is gone.
    if (number > m_LastNumber || m_LastNumber - number >= m_NewestFirst.size())
        return std::nullopt;
    return m_NewestFirst[m_LastNumber - number];
}

} // namespace Quarro::Sandbox
