/*
 * Captures sound by polling: the device fills its ring, and the caller asks how much is there and
 * takes it out. One flag decides whether samples can be seen at all, so `Available` and `Read`
 * give nothing while it is down. `Discard` empties the ring through that same `Read`, which fixes
 * the order of a restart: flag, device, discard.
 */
#include "engine/sound/Microphone.h"

#include "engine/sound/openal/QuietOpening.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Quarro {

struct Microphone::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> Capture{nullptr, &alcCaptureCloseDevice};
};

std::unique_ptr<Microphone> Microphone::Open(int sampleRate)
{
    constexpr int RingSeconds = 2;
    auto microphone = std::make_unique<Microphone>();
    microphone->m_Device = std::make_unique<Device>();
    const OpenAL::QuietOpening quiet;
    // The size is in samples: at 48000 a second the ring takes 96000. `quiet` has to live across
    // this call.
    microphone->m_Device->Capture.reset(
        alcCaptureOpenDevice(nullptr, static_cast<ALCuint>(sampleRate), AL_FORMAT_MONO16, RingSeconds * sampleRate));
    return microphone->m_Device->Capture ? std::move(microphone) : nullptr;
}

Microphone::~Microphone() = default;

void Microphone::SetRecording(bool recording)
{
    if (std::exchange(m_IsRecording, recording) == recording)
        return;

    if (recording) {
        alcCaptureStart(m_Device->Capture.get());
        Discard();
    } else {
        alcCaptureStop(m_Device->Capture.get());
    }
}

std::size_t Microphone::Available() const
{
    return m_IsRecording ? Waiting() : 0;
}

std::size_t Microphone::Read(std::span<std::int16_t> samples)
{
    const std::size_t count = std::min(samples.size(), Available());
    if (count > 0)
        alcCaptureSamples(m_Device->Capture.get(), samples.data(), static_cast<ALCsizei>(count));
    return count;
}

std::size_t Microphone::Waiting() const
{
    ALCint samples = 0;
    alcGetIntegerv(m_Device->Capture.get(), ALC_CAPTURE_SAMPLES, 1, &samples);
    // A negative count would turn into a huge `size_t`, so it becomes 0.
    return static_cast<std::size_t>(std::max(samples, 0));
}

void Microphone::Discard()
{
    std::vector<std::int16_t> stale(Waiting());
    Read(stale);
}

} // namespace Quarro
