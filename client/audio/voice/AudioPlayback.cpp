/*
 * Routes what the server says about a handle to the stream behind it, and feeds the listener's
 * place to `BASS`. Packets of all streams are decoded through one buffer, sized in `Initialize`.
 * Adding and removing streams also switches the component on and off, so the per-frame work stops
 * with the last one.
 */
#include "client/audio/voice/AudioPlayback.h"

#include "client/audio/voice/MissingDevice.h"
#include "client/core/settings/Settings.h"
#include "client/interface/camera/MainCamera.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace Quarro {

void AudioPlayback::Initialize(int frequency, int frameSize)
{
    using enum DeviceInitFlags;
    // On failure the buffer stays empty, which `AudioStream::PutData` takes as a sign to drop the
    // packet.
    if (BASS::Init(BASS::DefaultDevice, frequency, Mono | Device3D | Frequency))
        m_DecodingBuffer.resize(static_cast<std::size_t>(frameSize));
    else
        ReportMissingDevice(fmt::format("BASS: Failed to initialize playback: {0}", BASS::ErrorGetCode()));
}

void AudioPlayback::AddStream(int handle, std::unique_ptr<AudioStream> stream)
{
    if (m_Streams.size() >= MaxStreams)
        throw std::runtime_error("The server has opened too many audio streams");
    // A taken handle leaves the open stream as it was; the new one dies with the parameter and
    // frees its channel.
    if (!m_Streams.try_emplace(handle, std::move(stream)).second)
        throw std::runtime_error(fmt::format("The audio stream {} is open already", handle));
    SetEnabled(true);
}

void AudioPlayback::RemoveStream(int handle)
{
    OpenStream(handle).Stop();
    m_Streams.erase(handle);
    SetEnabled(!m_Streams.empty());
}

void AudioPlayback::RemoveAllStreams()
{
    m_Streams.clear();
    SetEnabled(false);
}

void AudioPlayback::SetStreamVolume(int handle, float volume)
{
    OpenStream(handle).SetVolume(volume);
}

AudioStream* AudioPlayback::GetStream(int handle) const
{
    const auto stream = m_Streams.find(handle);
    return stream == m_Streams.end() ? nullptr : stream->second.get();
}

AudioStream& AudioPlayback::OpenStream(int handle) const
{
    if (AudioStream* stream = GetStream(handle))
        return *stream;
    throw std::runtime_error(fmt::format("The audio stream {} is not open", handle));
}

void AudioPlayback::PutStreamData(int handle, std::span<const std::uint8_t> data)
{
    if (AudioStream* stream = GetStream(handle))
        stream->PutData(data, m_DecodingBuffer);
}

void AudioPlayback::UpdateVolume()
{
    // A setting of 0.5 is sent as 5000, which `BASS::SetConfig` turns back into a gain of 0.5.
    BASS::SetConfig(Configuration::GlobalStreamVolume,
                    Math::TruncateToInt(Settings::Current().SoundsVolume * BASS::FullStreamVolume));
    for (const auto& [handle, stream] : m_Streams)
        stream->UpdateVolume();
}

void AudioPlayback::OnCreate()
{
    m_SettingsApplied = Settings::OnApplied.Subscribe([this] { UpdateVolume(); });
}

void AudioPlayback::OnLateUpdate()
{
    // The player's own place and not the camera's, so that zooming out makes nobody quieter.
    if (const MainCamera* rig = MainCamera::Find())
        BASS::Set3DPosition(rig->TargetPosition(), {}, rig->Object().Forward(), rig->Object().Up());

    for (const auto& [handle, stream] : m_Streams) {
        if (stream->AttachType() == AttachType::Player)
            stream->StickToPlayer();
    }
    // Gains are worked out once, after the listener and the streams that follow players have this
    // frame's places.
    BASS::Apply3D();
}

void AudioPlayback::OnDestroy()
{
    // Before `Free`, since each stream's destructor still looks up its channel by handle.
    m_Streams.clear();
    BASS::Free();
}

} // namespace Quarro
