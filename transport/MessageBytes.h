#pragma once

#include "transport/Bytes.h"

#include <algorithm>
#include <array>

namespace Quarro::Transport {

/// The bytes of one message. Nearly all messages are short, and those are kept in place: an allocation for each would
/// cost more than the rest of the protocol together. So moving it moves the bytes, and ends any view of them.
class MessageBytes {
public:
    using const_iterator = const std::uint8_t*;
    using value_type = std::uint8_t;

    MessageBytes() = default;
    MessageBytes(std::initializer_list<std::uint8_t> bytes) : MessageBytes(ByteView(bytes)) {}

    explicit MessageBytes(ByteView bytes)
    {
        if (bytes.size() > ShortCapacity) {
            m_Long.assign(bytes.begin(), bytes.end());
        } else {
            std::ranges::copy(bytes, m_Short.begin());
            m_ShortSize = static_cast<std::uint8_t>(bytes.size());
        }
    }

    // The standard names make it a contiguous range, which converts to a `ByteView`.
    const std::uint8_t* data() const { return m_Long.empty() ? m_Short.data() : m_Long.data(); }
    std::size_t size() const { return m_Long.empty() ? m_ShortSize : m_Long.size(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    std::uint8_t front() const { return *data(); }

    bool operator==(ByteView other) const { return std::ranges::equal(*this, other); }

private:
    /// Holds any sync packet.
    static constexpr std::size_t ShortCapacity = 71;

    Bytes m_Long;
    std::array<std::uint8_t, ShortCapacity> m_Short{};
    std::uint8_t m_ShortSize = 0;
};

} // namespace Quarro::Transport
