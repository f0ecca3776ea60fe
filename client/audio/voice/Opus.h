#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct OpusDecoder;
struct OpusEncoder;

/// The speech codec, on 16-bit samples. Failures are the library's negative codes.
namespace Quarro::Opus {

inline constexpr int ApplicationVoIP = 2048;
inline constexpr int SignalVoice = 3001;

enum class Ctl {
    SetBitrateRequest = 4002,
    GetBitrateRequest = 4003,
    SetVBRRequest = 4006,
    GetVBRRequest = 4007,
    SetComplexityRequest = 4010,
    GetComplexityRequest = 4011,
    SetInbandFECRequest = 4012,
    GetInbandFECRequest = 4013,
    SetPacketLossPercRequest = 4014,
    GetPacketLossPercRequest = 4015,
    SetDXTRequest = 4016,
    GetDXTRequest = 4017,
    SetVBRConstraintRequest = 4020,
    GetVBRConstraintRequest = 4021,
    SetSignalRequest = 4024,
    GetSignalRequest = 4025,
    ResetState = 4028,
};

struct EncoderDestroy {
    void operator()(OpusEncoder* encoder) const;
};

struct DecoderDestroy {
    void operator()(OpusDecoder* decoder) const;
};

using Encoder = std::unique_ptr<OpusEncoder, EncoderDestroy>;
using Decoder = std::unique_ptr<OpusDecoder, DecoderDestroy>;

/// These give null, and the reason in `error`, when they fail.
Encoder EncoderCreate(int samplingRate, int channels, int application, int& error);
Decoder DecoderCreate(int samplingRate, int channels, int& error);

/// A request that sets a value gives 0, and one that gets a value gives that.
int EncoderCtl(OpusEncoder& encoder, Ctl request, int value = 0);

/// One whole mono frame. Gives the packet's length.
int Encode(OpusEncoder& encoder, std::span<const std::int16_t> frame, std::span<std::uint8_t> packet);
/// Into mono samples. Gives how many.
int Decode(OpusDecoder& decoder, std::span<const std::uint8_t> packet, std::span<std::int16_t> samples, bool decodeFEC);

} // namespace Quarro::Opus
