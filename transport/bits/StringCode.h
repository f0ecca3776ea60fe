#pragma once

#include <cstdint>
#include <optional>

/// The prefix code of compressed strings. Both ends know it by heart; it is never sent.
namespace Quarro::Transport::StringCode {

struct Code {
    /// Right-aligned; the highest of the `Length` bits is sent first.
    std::uint16_t Bits;
    std::uint8_t Length;
};

Code Of(std::uint8_t byte);

/// Walks the code's tree one bit at a time.
class Decoder {
public:
    /// The byte whose code this bit completes, if it completes one.
    std::optional<std::uint8_t> Push(bool bit);

private:
    std::uint16_t m_Node = 0;
};

} // namespace Quarro::Transport::StringCode
