#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace Quarro::Sandbox {

/// The latest photos that players have shared, in memory. Any thread may call it.
class PhotoAlbum {
public:
    /// Gives the photo's number; the first is 1.
    std::size_t Add(std::string png);
    /// Nothing for one that never was, or has made room for newer ones.
    std::optional<std::string> Find(std::size_t number) const;

private:
    static constexpr std::size_t Capacity = 16;

    mutable std::mutex m_Mutex;
    std::deque<std::string> m_NewestFirst;
    std::size_t m_LastNumber = 0;
};

} // namespace Quarro::Sandbox
