/*
 * Polls the microphone for whole frames, encodes each with Opus and hands the packet to the
 * callback. `Initialize` opens a paused channel and the encoder; `StartRecord` and `StopRecord`
 * then switch the channel and the component together. If the device or the encoder is missing,
 * `m_Encoder` stays null and the update loop does nothing.
 */
#include "client/audio/voice/AudioRecord.h"

#include "client/audio/voice/BASS.h"
#include "client/audio/voice/MissingDevice.h"
#include "engine/sound/SoundSystem.h"

namespace Quarro {
namespace {

constexpr std::pair<Opus::Ctl, int> SpeechSettings[] = {
    {Opus::Ctl::SetBitrateRequest, 20000},   {Opus::Ctl::SetSignalRequest, Opus::SignalVoice},
    {Opus::Ctl::SetComplexityRequest, 10},   {Opus::Ctl::SetVBRRequest, 1},
    {Opus::Ctl::SetVBRConstraintRequest, 1}, {Opus::Ctl::SetDXTRequest, 1},
};

/// A run that was told to keep away from sound devices leaves the microphone alone too.
int InputDevice()
{
    // `BASS::RecordInit` accepts the default device alone, so `NoSoundDevice` makes it fail and
    // `Initialize` stops there.
    const bool isMuted = Config::Find() && Config::Launch().Sound == SoundOutput::None;
    return isMuted ? BASS::NoSoundDevice : BASS::DefaultDevice;
}

} // namespace

void AudioRecord::Initialize(int frequency, int frameSize, BlockRecordedEvent callback)
{
    if (!BASS::RecordInit(InputDevice())) {
        ReportMissingDevice("BASS: Failed to initialize recording");
        return;
    }

    m_Callback = std::move(callback);
    m_Frequency = frequency;
    m_Buffer.resize(static_cast<std::size_t>(frameSize));
    CreateStream();
    CreateEncoder();
}

void AudioRecord::CreateStream()
{
    m_Stream = BASS::RecordStart(m_Frequency, 1, BassFlags::RecordPause);
}

void AudioRecord::CreateEncoder()
{
    int error = 0;
    m_Encoder = Opus::EncoderCreate(m_Frequency, 1, Opus::ApplicationVoIP, error);
    if (!m_Encoder) {
        Log::Error("Opus: Failed to create encoder (error: {0})", error);
        return;
    }
    for (const auto& [request, value] : SpeechSettings)
        Opus::EncoderCtl(*m_Encoder, request, value);
}

void AudioRecord::StartRecord()
{
    // Zero means that no channel could be opened so far, so each start tries again.
    if (m_Stream == 0)
        CreateStream();
    BASS::ChannelPlay(m_Stream, false);
    SetEnabled(true);
}

void AudioRecord::StopRecord()
{
    BASS::ChannelPause(m_Stream);
    SetEnabled(false);
}

void AudioRecord::OnUpdate()
{
    // In bytes, as `ChannelGetData` counts: 960 samples are 1920. The loop catches up on several
    // frames after a slow update, and runs while more than one frame waits.
    const auto blockSize = static_cast<int>(std::span(m_Buffer).size_bytes());
    while (m_Encoder && BASS::ChannelGetData(m_Stream) > blockSize)
        SendBlock();
}

void AudioRecord::SendBlock()
{
    BASS::ChannelGetData(m_Stream, m_Buffer);
    const int length = Opus::Encode(*m_Encoder, m_Buffer, m_EncodedBytes);
    // A negative error code becomes an empty packet; cast unclamped, it would be a huge length.
    m_Callback(std::span(m_EncodedBytes).first(static_cast<std::size_t>(std::max(length, 0))));
}

void AudioRecord::OnDestroy()
{
    BASS::StreamFree(m_Stream);
    BASS::RecordFree();
}

} // namespace Quarro
