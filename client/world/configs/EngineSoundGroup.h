#pragma once

#include "engine/base/Curve.h"

#include <memory>
#include <vector>

namespace Quarro {
class AssetSource;
struct AudioClip;
} // namespace Quarro

namespace Quarro::Configs {

enum class EngineSoundType { Idle, LowRPM, MediumRPM, HighRPM, MaxRPM, Aggressive, Reverse };

/// One loop of an engine's sound. The clip may be null.
struct EngineSoundConfig {
    EngineSoundType Type = EngineSoundType::Idle;
    std::shared_ptr<AudioClip> Clip;
    Curve VolumeCurve;
    Curve PitchCurve;
};

/// The loops that together make one kind of engine.
struct EngineSoundGroup {
    static std::shared_ptr<EngineSoundGroup> Load(AssetSource& source);

    Curve ActiveLoadVolumeCurve;
    Curve DeactiveLoadVolumeCurve;
    std::vector<EngineSoundConfig> Sounds;
};

} // namespace Quarro::Configs
