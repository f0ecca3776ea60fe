#pragma once

#include "client/network/protocol/Delivery.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quarro::Transport {
class BitStream;
}

namespace Quarro::Network::RakNet {

/// One received packet, lent out until `RakPeerDeallocatePacket`. A length of 0 means that none was waiting.
struct NativePacket {
    const void* packet = nullptr;
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
};

/// The flat interface behind which the transport is linked in: the only place where the game meets it.
/// Main thread only. Handles are opaque, and null means none.
namespace Native {

struct Peer;
struct Plugin;
using Stream = Transport::BitStream;

/// The stream and the packet are valid only during the call.
using RPC_Callback = void (*)(std::string_view id, Stream* bitStream, const void* packet);

// The peer

Peer* GetRakPeerInstance();
/// Gives what is still unacknowledged, such as the quit notice, a moment to arrive.
void DestroyRakPeerInstance(Peer* peer);
/// These two give 0 on success. A client has one connection, whatever `maxConnections` allows.
std::int32_t RakPeerStartup(Peer* peer, std::uint16_t port, std::int32_t maxConnections);
std::int32_t RakPeerConnect(Peer* peer, const std::string& host, std::uint16_t port, std::string_view password);
void RakPeerAttachPlugin(Peer* peer, Plugin* plugin);
/// Runs the callback for every RPC that arrived before the next packet, then lends out that packet.
bool RakPeerReceive(Peer* peer, NativePacket& packet);
void RakPeerDeallocatePacket(Peer* peer, const void* packet);
bool RakPeerSendPacket(Peer* peer, const Stream* stream, PacketPriority priority, PacketReliability reliability,
                       char orderingChannel);

// RPCs

Plugin* RPC_CreatePlugin();
void RPC_DestroyPlugin(Plugin* plugin);
void RPC_SetCallback(RPC_Callback callback);
/// Signals for other slots are dropped. With one callback for all, `callPriority` has nothing to rank.
void RPC_RegisterSlot(Plugin* plugin, std::string slot, std::int32_t callPriority);
void RPC_Send(Plugin* plugin, std::string_view slot, const Stream* payload, PacketPriority priority,
              PacketReliability reliability, char orderingChannel);

// Bit streams. Destroyed ones are recycled, so steady traffic allocates nothing.

Stream* CreateBitStream();
Stream* CreateBitStreamWithData(std::span<const std::uint8_t> data, bool isCopyData);
void DestroyBitStream(Stream* stream);

void BS_WriteBool(Stream* stream, bool value);
void BS_WriteChar(Stream* stream, char value);
void BS_WriteByte(Stream* stream, std::uint8_t value);
void BS_WriteUInt16(Stream* stream, std::uint16_t value);
void BS_WriteInt32(Stream* stream, std::int32_t value);
void BS_WriteUInt32(Stream* stream, std::uint32_t value);
void BS_WriteFloat(Stream* stream, float value);
void BS_WriteBits(Stream* stream, std::span<const std::uint8_t> data, std::size_t numberOfBits);

/// A read that fails leaves its out values alone.
bool BS_ReadBool(Stream* stream, bool& value);
bool BS_ReadByte(Stream* stream, std::uint8_t& value);
bool BS_ReadUInt16(Stream* stream, std::uint16_t& value);
bool BS_ReadInt32(Stream* stream, std::int32_t& value);
bool BS_ReadUInt32(Stream* stream, std::uint32_t& value);
bool BS_ReadFloat(Stream* stream, float& value);
bool BS_ReadBits(Stream* stream, std::span<std::uint8_t> data, std::size_t numberOfBits);
bool BS_ReadNormQuat(Stream* stream, float& w, float& x, float& y, float& z);
bool BS_ReadVector(Stream* stream, float& x, float& y, float& z);
void BS_IgnoreBits(Stream* stream, std::size_t numberOfBits);
/// The bound counts a terminator, so the output gets one byte less at most.
void BS_DecodeString(std::string& output, std::int32_t maxCharsToWrite, Stream* stream);
std::int32_t BS_GetNumberOfUnreadBits(const Stream* stream);
std::int32_t BS_GetNumberOfBitsUsed(const Stream* stream);

} // namespace Native
} // namespace Quarro::Network::RakNet
