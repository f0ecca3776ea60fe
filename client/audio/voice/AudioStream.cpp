/*
 * Turns Opus packets into queued samples on one `BASS` channel, which it owns from constructor to
 * destructor. The decoder belongs to the stream because Opus carries state from packet to packet,
 * while the sample buffer is lent by the caller. The volume and the attached player are kept here,
 * so that both can be applied to the channel again later.
 */
#include "client/audio/voice/AudioStream.h"

#include "client/audio/voice/BASS.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/settings/Settings.h"
#include "client/world/Entity.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

AudioStream::AudioStream(int frequency, bool use3D)
    : m_Use3D(use3D),
      m_BASS_Handle(
          BASS::StreamCreate(frequency, 1, use3D ? BassFlags::Bass3D : BassFlags::Default, StreamProcedureType::Push))
{
    int error = 0;
    m_Decoder = Opus::DecoderCreate(frequency, 1, error);
    if (!m_Decoder)
        Log::Error("Opus: Failed to create decoder (error: {0})", error);
}

AudioStream::~AudioStream()
{
    BASS::StreamFree(m_BASS_Handle);
}

void AudioStream::PutData(std::span<const std::uint8_t> buffer, std::span<std::int16_t> decodingBuffer)
{
    if (!m_Decoder || decodingBuffer.empty())
        return;

    const int samples = Opus::Decode(*m_Decoder, buffer, decodingBuffer, false);
    if (samples < 0)
        return;
    BASS::StreamPutData(m_BASS_Handle, decodingBuffer.first(static_cast<std::size_t>(samples)));
    // Without a restart, which would clear the samples just queued. It also resumes a stream that
    // `Stop` has paused.
    BASS::ChannelPlay(m_BASS_Handle, false);
}

void AudioStream::Stop()
{
    BASS::ChannelStop(m_BASS_Handle);
}

void AudioStream::SetVolume(float volume)
{
    m_Volume = volume;
    UpdateVolume();
}

void AudioStream::UpdateVolume()
{
    // A volume of 0.5 under a voice setting of 0.6 gives 0.3. The factor is virtual, so
    // `VoiceStream` sets its volume in its own constructor body, where its override already
    // applies.
    BASS::ChannelSetAttribute(m_BASS_Handle, ChannelAttribute::Volume, m_Volume * VolumeFactor());
}

void AudioStream::SetAttachPosition(const Vec3& position)
{
    if (!m_Use3D)
        return;
    m_AttachType = Quarro::AttachType::Position;
    BASS::ChannelSet3DPosition(m_BASS_Handle, position, {}, {});
    BASS::Apply3D();
}

void AudioStream::SetAttachPlayerIndex(std::uint16_t playerIndex)
{
    if (!m_Use3D)
        return;
    m_AttachType = Quarro::AttachType::Player;
    m_PlayerIndex = playerIndex;
    // Placed at once, without waiting for the next late update of `AudioPlayback`.
    StickToPlayer();
    BASS::Apply3D();
}

void AudioStream::StickToPlayer()
{
    if (const Entity* player = Pools::Find() ? Pools::Players().GetEntity(m_PlayerIndex) : nullptr)
        BASS::ChannelSet3DPosition(m_BASS_Handle, player->Object().Position(), {}, {});
}

float VoiceStream::VolumeFactor() const
{
    return Settings::Current().VoiceChatVolume;
}

} // namespace Quarro
