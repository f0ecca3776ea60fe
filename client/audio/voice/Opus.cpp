/*
 * Wraps the C library so that encoders and decoders free themselves and buffers travel as spans.
 * Errors pass through unchanged, as null objects or negative codes.
 */
#include "client/audio/voice/Opus.h"

#include <opus/opus.h>

namespace Quarro::Opus {

void EncoderDestroy::operator()(OpusEncoder* encoder) const
{
    opus_encoder_destroy(encoder);
}

void DecoderDestroy::operator()(OpusDecoder* decoder) const
{
    opus_decoder_destroy(decoder);
}

Encoder EncoderCreate(int samplingRate, int channels, int application, int& error)
{
    return Encoder(opus_encoder_create(samplingRate, channels, application, &error));
}

Decoder DecoderCreate(int samplingRate, int channels, int& error)
{
    return Decoder(opus_decoder_create(samplingRate, channels, &error));
}

int EncoderCtl(OpusEncoder& encoder, Ctl request, int value)
{
    // The odd requests read a value through a pointer.
    const int code = static_cast<int>(request);
    // The library's call is variadic, so a wrong argument type would compile: 4002 takes the
    // number itself, 4003 the address to write to.
    if (code % 2 == 0)
        return opus_encoder_ctl(&encoder, code, value);
    const int status = opus_encoder_ctl(&encoder, code, &value);
    return status == OPUS_OK ? value : status;
}

int Encode(OpusEncoder& encoder, std::span<const std::int16_t> frame, std::span<std::uint8_t> packet)
{
    // The library wants samples per channel, which equals the span's size only because the sound
    // is mono.
    return opus_encode(&encoder, frame.data(), static_cast<int>(frame.size()), packet.data(),
                       static_cast<int>(packet.size()));
}

int Decode(OpusDecoder& decoder, std::span<const std::uint8_t> packet, std::span<std::int16_t> samples, bool decodeFEC)
{
    // The last size is the room for samples; a packet that needs more gives a negative code.
    return opus_decode(&decoder, packet.data(), static_cast<int>(packet.size()), samples.data(),
                       static_cast<int>(samples.size()), decodeFEC);
}

} // namespace Quarro::Opus
