/*
 * Turns a vehicle's record into its definition: type, handling, animation group, wheels, sounds
 * and features. The helpers above Parse translate the type name and the two forms an engine sound
 * may take.
 */
#include "client/world/definitions/VehicleDefinition.h"

#include "engine/assets/Fields.h"

#include <string_view>
#include <utility>

namespace Quarro::Definitions {
namespace {

// The names cross over: "bike" is the motorbike, while the bicycle is "bmx".
constexpr std::pair<std::string_view, VehicleType> TypeNames[] = {
    {"bike", VehicleType::Motorbike}, {"quad", VehicleType::Quad},       {"bmx", VehicleType::Bike},
    {"plane", VehicleType::Airplane}, {"heli", VehicleType::Helicopter}, {"boat", VehicleType::Boat},
    {"train", VehicleType::Train},    {"trailer", VehicleType::Trailer},
};

VehicleType ParseType(std::string_view text)
{
    for (const auto& [name, type] : TypeNames) {
        if (name == text)
            return type;
    }
    // A name that is not in the table gives a car, without an error.
    return VehicleType::Automobile;
}

EngineSoundConfig ParseEngineSound(const Fields& sounds)
{
    EngineSoundConfig config;
    // A bare value is the group's name alone, so the other settings keep their defaults of 0 and
    // 1.
    if (!sounds.IsObject()) {
        config.Group = sounds.As<std::string>();
        return config;
    }
    if (sounds.Has("group"))
        config.Group = sounds.Get<std::string>("group");
    sounds.Read("aggressive", config.Aggressive);
    sounds.Read("pitch", config.Pitch);
    return config;
}

} // namespace

void VehicleDefinition::Parse(const Fields& item)
{
    Name = item.Get<std::string>("model");
    Category = "Vehicles";
    Type = ParseType(item.Get<std::string>("type"));
    Handling = item.Get<std::string>("handling");
    AnimGroup = item.Get<std::string>("animGroup");
    if (AnimGroup == "coach")
        AnimGroup = "null";
    Class = item.Get<std::string>("class");
    FrontWheelSize = item.At("wheelScale").Get<float>("front");
    RearWheelSize = item.At("wheelScale").Get<float>("rear");
    ParseQualities(item);

    if (item.Has("engineSounds"))
        EngineSound = ParseEngineSound(item.At("engineSounds"));
    for (const Fields& feature : item.List("features")) {
        // The text test comes first, so only text is converted. Other features are skipped, and a
        // repeated one counts once in the set.
        if (feature.IsText() && feature.As<std::string>() == "TruckSaddle")
            Features.insert(VehicleFeatures::TruckSaddle);
    }
    SetPrefabAssetPath("/Models");
}

} // namespace Quarro::Definitions
