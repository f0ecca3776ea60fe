#pragma once

#include "client/audio/voice/Opus.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <vector>

namespace Quarro {

/// Cuts what the microphone hears into frames and encodes them for speech. It is enabled exactly while it records.
class AudioRecord final : public Component {
public:
    /// The bytes of one packet, valid during the call; none when the frame could not be encoded.
    using BlockRecordedEvent = std::function<void(std::span<const std::uint8_t>)>;

    /// `frameSize` is in samples. Without a microphone this says so, and nothing is ever recorded.
    void Initialize(int frequency, int frameSize, BlockRecordedEvent callback);

    void StartRecord();
    void StopRecord();

private:
    static constexpr std::size_t MaxEncodedBytesSize = 512;

    void OnUpdate() override;
    void OnDestroy() override;

    void CreateStream();
    void CreateEncoder();
    void SendBlock();

    int m_Stream = 0;
    int m_Frequency = 0;
    Opus::Encoder m_Encoder;
    BlockRecordedEvent m_Callback;
    std::vector<std::int16_t> m_Buffer;
    std::array<std::uint8_t, MaxEncodedBytesSize> m_EncodedBytes{};
};

} // namespace Quarro
