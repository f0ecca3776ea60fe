/*
 * Turns the bits of a client's message into typed values through one shared cursor, so the order
 * of the calls is the layout. Numbers go through Unsigned and text through Raw, and both throw
 * when the message is too short.
 */
#include "sandbox/server/wire/PayloadReader.h"

#include "sandbox/server/wire/WireText.h"

#include <bit>

namespace Quarro::Sandbox::Server {

float PayloadReader::Float()
{
    const auto value = std::bit_cast<float>(U32());
    if (!Math::IsFinite(value))
        throw MalformedPayload("a number is not finite");
    return value;
}

Transport::Bytes PayloadReader::Raw(std::size_t count)
{
    // Checked before the allocation, so a four-byte length cannot claim more memory than the
    // message has bytes.
    if (count > BytesLeft())
        throw MalformedPayload("a length exceeds the message");
    Transport::Bytes bytes(count);
    m_Bits.ReadBits(bytes, count * 8);
    return bytes;
}

std::uint32_t PayloadReader::Unsigned(unsigned bits)
{
    std::uint32_t value = 0;
    if (!m_Bits.ReadUnsigned(value, bits))
        throw MalformedPayload("it ends too soon");
    return value;
}

std::string PayloadReader::Text(std::size_t length)
{
    const Transport::Bytes bytes = Raw(length);
    return FromWireText(std::string(bytes.begin(), bytes.end()));
}

} // namespace Quarro::Sandbox::Server
