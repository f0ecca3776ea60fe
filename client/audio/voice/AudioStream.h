#pragma once

#include "client/audio/voice/Opus.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <span>

namespace Quarro {

enum class AttachType { None, Position, Player, Vehicle };
enum class EffectType { None, Radio, Phone };

/// Sound that the server sends as Opus packets, flat or from a place in the world. Main thread only.
class AudioStream {
public:
    AudioStream(int frequency, bool use3D);
    virtual ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Decodes into `decodingBuffer` and plays that next. A packet that does not decode is skipped.
    void PutData(std::span<const std::uint8_t> buffer, std::span<std::int16_t> decodingBuffer);
    void Stop();

    /// 1 is full.
    void SetVolume(float volume);
    void UpdateVolume();

    /// A flat stream ignores these two. All three are heard from the next `BASS::Apply3D`.
    void SetAttachPosition(const Vec3& position);
    void SetAttachPlayerIndex(std::uint16_t playerIndex);
    /// It stays where it was while its player is not in the pool.
    void StickToPlayer();

    Quarro::AttachType AttachType() const { return m_AttachType; }
    std::uint16_t PlayerIndex() const { return m_PlayerIndex; }

    /// Only kept: no effect is applied.
    Quarro::EffectType EffectType() const { return m_EffectType; }
    void SetEffectType(Quarro::EffectType type) { m_EffectType = type; }

protected:
    /// The setting that scales streams of this kind.
    virtual float VolumeFactor() const { return 1.0f; }

private:
    Opus::Decoder m_Decoder;
    Quarro::AttachType m_AttachType = Quarro::AttachType::None;
    Quarro::EffectType m_EffectType = Quarro::EffectType::None;
    std::uint16_t m_PlayerIndex = 0;
    bool m_Use3D;
    int m_BASS_Handle;
    float m_Volume = 1.0f;
};

/// A stream that also obeys the voice-chat volume, as all of the server's do.
class VoiceStream final : public AudioStream {
public:
    VoiceStream(int frequency, float volume, bool use3D) : AudioStream(frequency, use3D) { SetVolume(volume); }

private:
    float VolumeFactor() const override;
};

} // namespace Quarro
