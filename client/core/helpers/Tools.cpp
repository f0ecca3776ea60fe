/*
 * Reads fields of a known length from a stream; a string field is consumed in full before it is
 * cut at its NUL, so the stream then stands at the next field.
 */
#include "client/core/helpers/Tools.h"

namespace Quarro::Tools {

std::string ReadBytes(std::istream& stream, std::size_t count)
{
    std::string bytes;
    for (char byte = 0; bytes.size() < count; bytes.push_back(byte)) {
        if (!stream.get(byte))
            throw std::ios_base::failure("Unexpected end of the stream");
    }
    return bytes;
}

std::string ReadString(std::istream& stream, std::size_t length)
{
    return TrimNullChars(ReadBytes(stream, length));
}

std::string TrimNullChars(std::string_view text)
{
    // Without a NUL `find` gives npos, and the whole text is kept.
    return std::string(text.substr(0, text.find('\0')));
}

} // namespace Quarro::Tools
