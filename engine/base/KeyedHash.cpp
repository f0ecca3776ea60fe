#include "engine/base/KeyedHash.h"

#include <bit>
#include <cstddef>
#include <random>

namespace Quarro {
namespace {

struct Key {
    std::uint64_t First = 0;
    std::uint64_t Second = 0;
};

const Key& ProcessKey()
{
    static const Key key = [] {
        std::random_device device;
        const auto draw = [&device] { return (static_cast<std::uint64_t>(device()) << 32) | device(); };
        return Key{draw(), draw()};
    }();
    return key;
}

/// Up to eight bytes, the first lowest.
std::uint64_t ReadLittleEndian(const unsigned char* bytes, std::size_t count)
{
    std::uint64_t value = 0;
    for (std::size_t at = 0; at < count; ++at)
        value |= static_cast<std::uint64_t>(bytes[at]) << (8 * at);
    return value;
}

/// The four words of the hash's state and the round that mixes them.
struct SipState {
    std::uint64_t V0, V1, V2, V3;

    void Round()
    {
        V0 += V1;
        V1 = std::rotl(V1, 13);
        V1 ^= V0;
        V0 = std::rotl(V0, 32);
        V2 += V3;
        V3 = std::rotl(V3, 16);
        V3 ^= V2;
        V0 += V3;
        V3 = std::rotl(V3, 21);
        V3 ^= V0;
        V2 += V1;
        V1 = std::rotl(V1, 17);
        V1 ^= V2;
        V2 = std::rotl(V2, 32);
    }

    /// Two rounds for each word of the message.
    void Absorb(std::uint64_t word)
    {
        V3 ^= word;
        Round();
        Round();
        V0 ^= word;
    }
};

} // namespace

std::uint64_t KeyedHash(std::string_view text)
{
    const Key& key = ProcessKey();
    return KeyedHash(text, key.First, key.Second);
}

std::uint64_t KeyedHash(std::string_view text, std::uint64_t keyFirstHalf, std::uint64_t keySecondHalf)
{
    SipState state{keyFirstHalf ^ 0x736f6d6570736575, keySecondHalf ^ 0x646f72616e646f6d,
                   keyFirstHalf ^ 0x6c7967656e657261, keySecondHalf ^ 0x7465646279746573};

    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t whole = text.size() - text.size() % 8;
    for (std::size_t at = 0; at < whole; at += 8)
        state.Absorb(ReadLittleEndian(bytes + at, 8));
    // The last word carries the rest of the bytes and, in its top byte, the length.
    state.Absorb((static_cast<std::uint64_t>(text.size()) << 56) |
                 ReadLittleEndian(bytes + whole, text.size() - whole));

    state.V2 ^= 0xff;
    for (int round = 0; round < 4; ++round)
        state.Round();
    return state.V0 ^ state.V1 ^ state.V2 ^ state.V3;
}

} // namespace Quarro
