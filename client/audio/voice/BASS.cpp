/*
 * Keeps voice channels in a map from handle to stream, plus one microphone, behind static calls
 * that work on the one service instance. Output must be opened with `Init` before `StreamCreate`,
 * and input with `RecordInit` before `RecordStart`. Both kinds of channel draw handles from one
 * counter, so play, pause, stop and free can tell from the number which kind is meant. How loud a
 * stream is gets settled in `UpdateGain`, from the master volume, its own volume and its distance.
 */
#include "client/audio/voice/BASS.h"

#include "engine/sound/Microphone.h"
#include "engine/sound/SoundStream.h"
#include "engine/sound/SoundSystem.h"

namespace Quarro {
namespace {

constexpr float FullVolumeDistance = 1.0f;

int BytesOf(std::size_t samples)
{
    return static_cast<int>(samples * sizeof(std::int16_t));
}

/// 0 to 1, and 0 for NaN.
float SafeGain(float gain)
{
    return gain > 0.0f ? std::min(gain, 1.0f) : 0.0f;
}

} // namespace

// Volume and place are stored beside the sound so that the gain can be worked out again when the
// master volume or the listener changes.
struct BASS::Stream {
    Stream(int frequency, bool is3D) : Sound(frequency), Is3D(is3D) {}

    SoundStream Sound;
    bool Is3D;
    float Volume = 1.0f;
    Vec3 Position;
};

// Defined here because the header only declares `Stream` and `Microphone`, and the owning pointers
// need the whole types.
BASS::BASS() = default;
BASS::~BASS() = default;

// Gives false so that callers can chain it after `||`; where an int is returned, that becomes the
// failed handle 0.
bool BASS::Fail(Error error)
{
    m_Error = error;
    return false;
}

BASS::Stream* BASS::FindStream(int handle)
{
    const auto stream = m_Streams.find(handle);
    if (stream != m_Streams.end())
        return stream->second.get();
    Fail(Error::BadHandle);
    return nullptr;
}

bool BASS::Init(int device, int /*frequency*/, DeviceInitFlags /*flags*/)
{
    const SoundSystem* sound = SoundSystem::Find();
    Get().m_IsOutputOpen = device == NoSoundDevice || (sound && sound->HasOutput());
    return Get().m_IsOutputOpen || Get().Fail(Error::NoDevice);
}

bool BASS::Free()
{
    Get().m_Streams.clear();
    // Hands back the old state while clearing it, so a second call in a row fails.
    return std::exchange(Get().m_IsOutputOpen, false) || Get().Fail(Error::NotInitialized);
}

bool BASS::SetConfig(Configuration /*option*/, int value)
{
    Get().m_StreamVolume = SafeGain(static_cast<float>(value) / FullStreamVolume);
    Apply3D();
    return true;
}

int BASS::StreamCreate(int frequency, int channels, BassFlags flags, StreamProcedureType /*procedure*/)
{
    BASS& self = Get();
    if (!self.m_IsOutputOpen)
        return self.Fail(Error::NotInitialized);
    if (channels != 1 || frequency <= 0)
        return self.Fail(Error::BadFormat);

    auto stream = std::make_unique<Stream>(frequency, flags == BassFlags::Bass3D);
    // A new stream takes on the current master volume here, without waiting for the next
    // `Apply3D`.
    self.UpdateGain(*stream);
    // Counted up first: handles begin at 1, which keeps 0 for failure.
    self.m_Streams.emplace(++self.m_LastHandle, std::move(stream));
    return self.m_LastHandle;
}

int BASS::StreamPutData(int handle, std::span<const std::int16_t> samples)
{
    Stream* stream = Get().FindStream(handle);
    // A missing stream has already recorded `BadHandle`, so only a refused append records `Full`.
    const bool isQueued = stream && (stream->Sound.Append(samples) || Get().Fail(Error::Full));
    return isQueued ? BytesOf(stream->Sound.QueuedSamples()) : -1;
}

bool BASS::ChannelSetAttribute(int handle, ChannelAttribute /*attribute*/, float value)
{
    Stream* stream = Get().FindStream(handle);
    if (stream) {
        stream->Volume = SafeGain(value);
        Get().UpdateGain(*stream);
    }
    return stream != nullptr;
}

bool BASS::ChannelSet3DPosition(int handle, const Vector3D& position, const Vector3D& /*orientation*/,
                                const Vector3D& /*velocity*/)
{
    Stream* stream = Get().FindStream(handle);
    if (stream)
        stream->Position = position;
    return stream != nullptr;
}

bool BASS::Set3DPosition(const Vector3D& position, const Vector3D& /*velocity*/, const Vector3D& /*front*/,
                         const Vector3D& /*top*/)
{
    Get().m_Listener = position;
    return true;
}

void BASS::Apply3D()
{
    for (const auto& [handle, stream] : Get().m_Streams)
        Get().UpdateGain(*stream);
}

void BASS::UpdateGain(Stream& stream) const
{
    // At 4 metres 1 / 4 gives 0.25; at half a metre 2 is cut to 1, as is the infinity at distance
    // 0. With master 0.8 and volume 0.5, the first case plays at 0.1.
    const float rollOff =
        stream.Is3D ? SafeGain(FullVolumeDistance / glm::distance(stream.Position, m_Listener)) : 1.0f;
    stream.Sound.SetGain(m_StreamVolume * stream.Volume * rollOff);
}

bool BASS::RecordInit(int device)
{
    // This opening is only a trial and is dropped at once; `RecordStart` opens the microphone
    // again at the caller's rate.
    Get().m_IsInputOpen = device == DefaultDevice && Microphone::Open(SoundSystem::SampleRate);
    return Get().m_IsInputOpen || Get().Fail(Error::NoDevice);
}

int BASS::RecordStart(int frequency, int channels, BassFlags flags)
{
    BASS& self = Get();
    if (!self.m_IsInputOpen)
        return self.Fail(Error::NotInitialized);
    if (channels != 1)
        return self.Fail(Error::BadFormat);

    self.m_Microphone = Microphone::Open(frequency);
    if (!self.m_Microphone)
        return self.Fail(Error::NoDevice);
    self.m_Microphone->SetRecording(flags != BassFlags::RecordPause);
    return self.m_RecordingHandle = ++self.m_LastHandle;
}

int BASS::ChannelGetData(int handle, std::span<std::int16_t> samples)
{
    BASS& self = Get();
    // The number outlives a freed microphone, so both are checked.
    if (!self.m_Microphone || handle != self.m_RecordingHandle) {
        self.Fail(Error::BadHandle);
        return -1;
    }
    return BytesOf(samples.size() == DataAvailable ? self.m_Microphone->Available() : self.m_Microphone->Read(samples));
}

bool BASS::RecordFree()
{
    Get().m_Microphone.reset();
    return std::exchange(Get().m_IsInputOpen, false) || Get().Fail(Error::NotInitialized);
}

bool BASS::SetRunning(int handle, bool running)
{
    if (m_Microphone && handle == m_RecordingHandle)
        m_Microphone->SetRecording(running);
    else if (Stream* stream = FindStream(handle))
        stream->Sound.SetPlaying(running);
    else
        return false;
    return true;
}

bool BASS::ChannelPlay(int handle, bool restart)
{
    return (!restart || ChannelStop(handle)) && Get().SetRunning(handle, true);
}

bool BASS::ChannelPause(int handle)
{
    return Get().SetRunning(handle, false);
}

bool BASS::ChannelStop(int handle)
{
    // Looked up directly, since `FindStream` would record an error for the recording handle.
    if (const auto stream = Get().m_Streams.find(handle); stream != Get().m_Streams.end())
        stream->second->Sound.Clear();
    return ChannelPause(handle);
}

bool BASS::StreamFree(int handle)
{
    BASS& self = Get();
    if (self.m_Microphone && handle == self.m_RecordingHandle) {
        // The input still counts as open, so `RecordStart` may be called again.
        self.m_Microphone.reset();
        return true;
    }
    return self.m_Streams.erase(handle) > 0 || self.Fail(Error::BadHandle);
}

} // namespace Quarro
