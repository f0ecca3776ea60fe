#pragma once

#include <cstdint>
#include <ios>
#include <span>
#include <streambuf>

namespace Quarro {

/// A read-only window onto a region of another stream, which must outlive it and may be read by others meanwhile.
class FrameStream final : public std::streambuf {
public:
    FrameStream(std::streambuf& baseStream, std::int64_t offset, std::int64_t length);

    std::int64_t Length() const { return m_Length; }
    std::int64_t Position() const { return m_Position; }
    void SetPosition(std::int64_t position) { Seek(position, std::ios::beg); }

    /// Over another window, this includes how far that one has been read.
    std::int64_t AbsoluteOffset() const;
    std::int64_t AbsolutePosition() const { return m_Position + AbsoluteOffset(); }

    /// Gives the number of bytes read.
    std::int64_t Read(std::span<char> buffer);
    /// From the end, a positive offset counts backwards. Throws `std::out_of_range` for a place outside the window.
    std::int64_t Seek(std::int64_t offset, std::ios::seekdir origin);

private:
    std::streamsize xsgetn(char* buffer, std::streamsize count) override;
    int_type uflow() override;
    int_type underflow() override;
    pos_type seekoff(off_type offset, std::ios::seekdir origin, std::ios::openmode mode) override;
    pos_type seekpos(pos_type position, std::ios::openmode mode) override;

    std::streambuf& m_BaseStream;
    std::int64_t m_Offset;
    std::int64_t m_Length;
    std::int64_t m_Position = 0;
};

} // namespace Quarro
