/*
 * Presents part of a base stream as a stream of its own, with positions counted from the start of
 * the window. Reads of every kind end in Read and moves in Seek. No buffer is kept here, so
 * m_Position is the only record of the place.
 */
#include "client/core/update/FrameStream.h"

#include <algorithm>
#include <stdexcept>

namespace Quarro {

FrameStream::FrameStream(std::streambuf& baseStream, std::int64_t offset, std::int64_t length)
    : m_BaseStream(baseStream), m_Offset(offset), m_Length(length)
{}

std::int64_t FrameStream::AbsoluteOffset() const
{
    const auto* const outer = dynamic_cast<const FrameStream*>(&m_BaseStream);
    // With an outer window at 100 that has been read to 20, an inner offset of 5 gives 125.
    return outer ? m_Offset + outer->AbsolutePosition() : m_Offset;
}

std::int64_t FrameStream::Read(std::span<char> buffer)
{
    // Another reader may have moved the base stream since the last call, so its place is compared
    // and restored if needed.
    if (m_BaseStream.pubseekoff(0, std::ios::cur, std::ios::in) != m_Offset + m_Position)
        m_BaseStream.pubseekpos(m_Offset + m_Position, std::ios::in);

    // Never reads past the window: with 10 bytes left, a buffer of 64 gets 10, and at the end it
    // gets 0.
    const std::int64_t count = m_BaseStream.sgetn(buffer.data(), std::min(m_Length - m_Position, std::ssize(buffer)));
    m_Position += count;
    return count;
}

std::int64_t FrameStream::Seek(std::int64_t offset, std::ios::seekdir origin)
{
    std::int64_t position = offset;
    if (origin == std::ios::cur)
        position = m_Position + offset;
    else if (origin == std::ios::end)
        position = m_Length - offset;
    // A position equal to the length is allowed; it is the end, where reads give nothing.
    if (position < 0 || position > m_Length)
        throw std::out_of_range("offset");

    m_Position = position;
    return std::int64_t{m_BaseStream.pubseekpos(m_Offset + position, std::ios::in)} - m_Offset;
}

std::streamsize FrameStream::xsgetn(char* buffer, std::streamsize count)
{
    return Read({buffer, static_cast<std::size_t>(count)});
}

FrameStream::int_type FrameStream::uflow()
{
    char byte = 0;
    // The conversion keeps a byte of 0xFF distinct from the end-of-file value.
    return Read({&byte, 1}) == 1 ? traits_type::to_int_type(byte) : traits_type::eof();
}

FrameStream::int_type FrameStream::underflow()
{
    const std::int64_t position = m_Position;
    const int_type next = uflow();
    // Peeking must not advance. The base stream has moved on by a byte, but the next Read puts it
    // back.
    m_Position = position;
    return next;
}

FrameStream::pos_type FrameStream::seekoff(off_type offset, std::ios::seekdir origin, std::ios::openmode /*mode*/)
{
    return Seek(offset, origin);
}

FrameStream::pos_type FrameStream::seekpos(pos_type position, std::ios::openmode /*mode*/)
{
    return Seek(position, std::ios::beg);
}

} // namespace Quarro
