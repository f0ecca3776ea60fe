/*
 * Lets a developer tune the engine sound of the wheeled vehicle they are in through chat commands.
 * Initialize registers them, and Register wraps each one so that it runs only with such a vehicle.
 * The setters change the model's definition in memory, and Save writes that definition to the
 * vehicle file as a separate step.
 */
#include "client/core/Config.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/settings/Settings.h"
#include "client/vehicles/IVehicleOccupant.h"
#include "client/vehicles/sounds/EngineSound.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <nlohmann/json.hpp>

namespace Quarro::Vehicles {
namespace {

using Controllers::WheeledVehicle;

/// The commands change the model's definition, which all vehicles of that model share.
void Register(std::string_view command, void (*run)(WheeledVehicle&, const std::string& word))
{
    WebViewSystem::RegisterChatCommandEvent(command, [run](const std::vector<std::string>& words) {
        // The cast gives null both when the player has no vehicle and when it is of another kind,
        // and the command is then ignored. A missing argument reaches the handler as an empty
        // word.
        if (auto* vehicle = dynamic_cast<WheeledVehicle*>(Pools::Players().LocalOccupant().Vehicle()))
            run(*vehicle, words.size() > 1 ? words[1] : std::string());
    });
}

void SetGroup(WheeledVehicle& vehicle, const std::string& word)
{
    if (word.empty())
        return;
    vehicle.ModelInfo->EngineSound.Group = word;
    // Only this vehicle reloads at once; others of the model keep the group they have until their
    // own next LoadSoundGroup. Pitch and Aggressive need no such step, as UpdateLayer reads them
    // from the definition each time.
    if (EngineSound* sound = vehicle.EngineSound())
        sound->LoadSoundGroup();
}

// The setting is a template argument, so that each instance is a plain function of the type that
// Register takes.
template <float Definitions::EngineSoundConfig::* Setting>
void SetNumber(WheeledVehicle& vehicle, const std::string& word)
{
    // Words that are no number, and infinite or NaN values, leave the setting as it was.
    if (const std::optional<float> number = Text::Parse<float>(word); number && Math::IsFinite(*number))
        vehicle.ModelInfo->EngineSound.*Setting = *number;
}

/// What equals the default is left out. A number is written as it was typed, without a double's extra digits.
Json ToJson(const Definitions::EngineSoundConfig& config)
{
    Json setting{{"group", config.Group ? Json(*config.Group) : Json()}};
    // Going through text matters here: 1.2f widened to a double would be written as
    // 1.2000000476837158.
    if (!Math::Approximately(config.Pitch, 1.0f))
        setting["pitch"] = ParseJson(Text::FromFloat(config.Pitch));
    if (config.Aggressive != 0.0f)
        setting["aggressive"] = ParseJson(Text::FromFloat(config.Aggressive));
    return setting;
}

void Save(WheeledVehicle& vehicle, const std::string& /*word*/)
{
    const std::filesystem::path file = Config::ResourcesPath() / "Editable/Vehicles.json";
    if (!std::filesystem::exists(file))
        return;

    Json document = ParseJson(Files::Read(file));
    Json& car = document["cars"][std::to_string(vehicle.ModelInfo->ID)];
    // Looking up an unknown ID adds an empty entry, but only to the document in memory. Returning
    // here keeps it out of the file.
    if (!car.is_object())
        return;
    // Replaces the whole entry, so a setting that is back at its default also disappears from the
    // file.
    car["engineSounds"] = ToJson(vehicle.ModelInfo->EngineSound);
    Files::WriteAtomically(file, DumpJson(document, 2));
}

} // namespace

void EngineSound::Initialize()
{
    if (!Settings::Current().UseDevelopmentMode)
        return;

    Register("/engine_sound", SetGroup);
    Register("/engine_aggressive", SetNumber<&Definitions::EngineSoundConfig::Aggressive>);
    Register("/engine_pitch", SetNumber<&Definitions::EngineSoundConfig::Pitch>);
    Register("/engine_save", Save);
}

} // namespace Quarro::Vehicles
