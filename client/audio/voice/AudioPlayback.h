#pragma once

#include "client/audio/voice/AudioStream.h"
#include "client/audio/voice/BASS.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <vector>

namespace Quarro {

/// The streams that the server has opened, by its handles. It is enabled while there are any, and then keeps them and
/// their listener in place. Add it before the other voice components: it owns the channels that they use.
class AudioPlayback final : public Component, public Service<AudioPlayback> {
public:
    /// Each holds a decoder of some 20 kB.
    static constexpr std::size_t MaxStreams = 4096;

    /// `frameSize` is the most samples that one packet may hold.
    void Initialize(int frequency, int frameSize);

    /// These three throw for a handle that is, or is not, open; the first also beyond `MaxStreams`.
    void AddStream(int handle, std::unique_ptr<AudioStream> stream);
    void RemoveStream(int handle);
    void SetStreamVolume(int handle, float volume);

    void RemoveAllStreams();

    /// A handle that is not open gives null, and its data is dropped.
    AudioStream* GetStream(int handle) const;
    void PutStreamData(int handle, std::span<const std::uint8_t> data);

    /// Follows the saved settings.
    void UpdateVolume();

private:
    void OnCreate() override;
    /// Late, when the camera has moved and this frame's streams have been opened.
    void OnLateUpdate() override;
    void OnDestroy() override;

    AudioStream& OpenStream(int handle) const;

    BASS m_Channels;
    std::vector<std::int16_t> m_DecodingBuffer;
    std::map<int, std::unique_ptr<AudioStream>> m_Streams;
    Subscription m_SettingsApplied;
};

} // namespace Quarro
