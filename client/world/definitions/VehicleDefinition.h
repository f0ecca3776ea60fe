#pragma once

#include "client/world/definitions/BaseDefinition.h"
#include "client/world/definitions/VehicleType.h"

#include <optional>
#include <set>
#include <string>

namespace Quarro::Definitions {

enum class VehicleFeatures { TruckSaddle };

struct EngineSoundConfig {
    /// The name of an engine sound group.
    std::optional<std::string> Group;
    float Aggressive = 0.0f;
    float Pitch = 1.0f;
};

class VehicleDefinition final : public BaseDefinition {
public:
    void Parse(const Fields& item) override;

    VehicleType Type = VehicleType::Automobile;
    /// The names of a handling record and of a vehicle animation group.
    std::string Handling;
    std::string AnimGroup;
    std::string Class;
    float FrontWheelSize = 0.0f;
    float RearWheelSize = 0.0f;
    EngineSoundConfig EngineSound;
    std::set<VehicleFeatures> Features;
};

} // namespace Quarro::Definitions
