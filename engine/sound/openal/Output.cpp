/*
 * Opens the device and context, and keeps OpenAL's copies of clips and a bus for each mixer.
 * Copies are made when first asked for and found again through weak pointers, so they do not keep
 * a clip or mixer loaded. The members are declared device, context, copies, and so die in the
 * opposite order, as OpenAL needs. In loopback mode sound time only moves when `Mix` is called.
 */
#include "engine/sound/openal/Output.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/openal/QuietOpening.h"

namespace Quarro::OpenAL {
namespace {

constexpr ALCint LoopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT,
    ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT,
    ALC_FLOAT_SOFT,
    ALC_FREQUENCY,
    SoundSystem::SampleRate,
    0,
};

std::vector<float> MixDown(std::span<const float> stereo)
{
    std::vector<float> mono(stereo.size() / 2);
    for (std::size_t frame = 0; frame < mono.size(); ++frame)
        mono[frame] = (stereo[2 * frame] + stereo[2 * frame + 1]) / 2.0f;
    return mono;
}

void Fill(const Buffer& buffer, ALenum format, std::span<const float> samples, int sampleRate)
{
    // OpenAL copies the samples during the call, so a temporary mix-down may be passed in.
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

} // namespace

std::unique_ptr<Output> Output::Open(SoundOutput kind)
{
    if (kind == SoundOutput::None)
        return nullptr;

    auto output = std::make_unique<Output>();
    output->m_IsLoopback = kind == SoundOutput::Loopback;
    const QuietOpening quiet;
    output->m_Device.reset(output->m_IsLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (output->m_Device)
        output->m_Context.reset(
            alcCreateContext(output->m_Device.get(), output->m_IsLoopback ? LoopbackFormat : nullptr));

    if (!output->m_Context || !alcMakeContextCurrent(output->m_Context.get())) {
        Log::Info("There is no sound device, so the game will be silent");
        return nullptr;
    }
    return output;
}

void Output::Closer::operator()(ALCdevice* device) const
{
    alcCloseDevice(device);
}

void Output::Closer::operator()(ALCcontext* context) const
{
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

std::span<const float> Output::Mix(float seconds)
{
    // At 1/60 s this is 800 frames, or 1600 floats. A hitch longer than a second is cut to 48000
    // frames, which bounds the buffer.
    const int frames = Math::RoundToInt(std::min(seconds, 1.0f) * SoundSystem::SampleRate);
    m_Mixed.resize(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(m_Device.get(), m_Mixed.data(), frames);
    return m_Mixed;
}

const Buffer& Output::BufferOf(const std::shared_ptr<const AudioClip>& clip, bool isPositional)
{
    const bool isStereo = clip->Channels == 2 && !isPositional;
    // Only a missing entry gets a new buffer and is filled. A stereo clip used both ways has a
    // copy in each map.
    const auto [entry, isNew] = (isStereo ? m_StereoBuffers : m_MonoBuffers).try_emplace(clip);
    const Buffer& buffer = entry->second;
    if (!isNew)
        return buffer;

    if (isStereo)
        Fill(buffer, AL_FORMAT_STEREO_FLOAT32, clip->Samples, clip->SampleRate);
    else
        Fill(buffer, AL_FORMAT_MONO_FLOAT32, clip->Channels == 2 ? MixDown(clip->Samples) : clip->Samples,
             clip->SampleRate);
    return buffer;
}

const Bus& Output::BusOf(const std::shared_ptr<AudioMixer>& mixer)
{
    Bus& bus = m_Buses[mixer];
    // Done at each request, since this is how later changes to the mixer get through.
    bus.Follow(*mixer);
    return bus;
}

void Output::ForgetUnused()
{
    // Ordering by owner still works for expired pointers, so dead entries can stay in the maps
    // until now.
    const auto isUnloaded = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(m_MonoBuffers, isUnloaded);
    std::erase_if(m_StereoBuffers, isUnloaded);
    std::erase_if(m_Buses, isUnloaded);
}

} // namespace Quarro::OpenAL
