#pragma once

#include "engine/base/Event.h"
#include "engine/sound/AudioClip.h"

#include <memory>
#include <vector>

namespace Quarro::Testing {

/// Records what a loopback `SoundSystem` mixes.
class Ears {
public:
    Ears();

    void Clear();

    /// Root-mean-square levels since the last `Clear`.
    float Left() const;
    float Right() const;
    float Level() const { return (Left() + Right()) / 2.0f; }

    /// Of the mean of both channels, between two frequencies in hertz.
    float LoudestFrequency(float lowest, float highest) const;
    float LevelBetween(float lowest, float highest) const;

    /// The two channels' mean.
    std::vector<float> Mono() const;

private:
    std::vector<float> m_Left;
    std::vector<float> m_Right;
    Subscription m_Listening;
};

std::shared_ptr<AudioClip> MakeTone(float hertz, float seconds);

} // namespace Quarro::Testing
