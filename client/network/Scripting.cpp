/*
 * Packs a call to a server script function into one custom RPC packet and sends it reliably and in
 * order. Calls from the page arrive as JSON and are first converted to the variant that the game's
 * own calls use, so both end in the same overload. That one writes the event id, the function's
 * name, a count, and then a tag and a value for each argument.
 */
#include "client/network/Scripting.h"

#include "client/network/PacketData.h"
#include "client/network/raknet/RakNetClient.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Quarro::Network::Scripting {
namespace {

template <class Integer>
std::int32_t ToInt32(Integer value)
{
    // `std::in_range` compares by value across signed and unsigned types, so 4294967295 is refused
    // and does not turn into -1.
    if (!std::in_range<std::int32_t>(value))
        throw std::out_of_range("An integer of a scripting event must fit into 32 signed bits");
    return static_cast<std::int32_t>(value);
}

/// Writes a tag and a value.
struct ArgumentWriter {
    PacketData& Packet;

    // Must write nothing, in step with `IsWritten`, which leaves this alternative out of the
    // count.
    void operator()(std::monostate) const {}
    void operator()(const std::string& text) const { Write('s', text); }
    void operator()(bool value) const { Write('b', value); }
    void operator()(std::int64_t value) const { Write('d', ToInt32(value)); }
    void operator()(float value) const { Write('f', value); }

    void Write(char tag, const auto& value) const
    {
        Packet.Write(tag);
        // The type of the value selects the overload. Integers are therefore narrowed before they
        // get here, so that 32 bits follow 'd'; text is written behind a 32-bit length.
        Packet.Write(value);
    }
};

bool IsWritten(const Argument& argument)
{
    return !std::holds_alternative<std::monostate>(argument);
}

Argument ToArgument(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>();
    // Must come before the next test, because `is_number_integer` is also true for unsigned
    // numbers. The largest 64-bit one would there be read as -1 and pass the range check.
    if (value.is_number_unsigned())
        return ToInt32(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float())
        return value.get<float>();
    // Null, objects and nested arrays end here as `monostate`.
    return {};
}

} // namespace

void SendEvent(ScriptingEvent eventID, const std::vector<Argument>& args)
{
    if (eventID != ScriptingEvent::ExecutePublic)
        return;
    if (args.empty() || !std::holds_alternative<std::string>(args.front()))
        throw std::invalid_argument("A scripting event must begin with the name of a function");

    // The name is not counted and has no tag. For the values "a", 5 and null, two are written, so
    // the count sent is 4.
    const std::span<const Argument> values = std::span(args).subspan(1);
    PacketData packet(RPC_CustomType::ScriptingEvent);
    packet.Write(static_cast<std::int32_t>(eventID));
    packet.Write(std::get<std::string>(args.front()));
    // The server counts tags and values alike.
    packet.Write(ToInt32(2 * std::ranges::count_if(values, IsWritten)));
    // An integer out of range throws in this loop, before the send, so the half-built packet is
    // simply discarded.
    for (const Argument& value : values)
        std::visit(ArgumentWriter{packet}, value);

    RakNetClient::Get().SendPacket(packet, PacketPriority::HIGH_PRIORITY, PacketReliability::RELIABLE_ORDERED,
                                   OrderingChannels::Default);
}

void SendEvent(int eventID, const Json& args)
{
    // Tested before the conversion, so the arguments of an ignored event cannot throw.
    if (ScriptingEvent{eventID} != ScriptingEvent::ExecutePublic)
        return;

    std::vector<Argument> converted;
    // Anything but an array leaves the list empty, and the call below then throws for want of a
    // name.
    if (args.is_array())
        std::ranges::transform(args, std::back_inserter(converted), ToArgument);
    SendEvent(ScriptingEvent::ExecutePublic, converted);
}

} // namespace Quarro::Network::Scripting
