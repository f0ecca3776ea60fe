#pragma once

#include "client/vehicles/SpawnInfo.h"
#include "client/world/definitions/VehicleType.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quarro {
struct AudioClip;
class AudioSource;
struct PhysicsMaterial;
class SceneObject;
class Texture;
class VehicleAnimationGroup;
namespace Data {
class VehicleModelData;
}
} // namespace Quarro

namespace Quarro::Vehicles {

namespace Controllers {
class BaseVehicle;
}

/// What all vehicles share, and what turns a fresh copy of a model into something that a controller can drive.
/// Main thread only.
class VehicleManager : public Service<VehicleManager> {
public:
    static constexpr std::uint16_t InvalidVehicleID = 65535;
    /// In kilograms, until a handling says otherwise.
    static constexpr float DefaultMass = 1000.0f;
    /// That of cars.
    static constexpr std::string_view DefaultAnimationGroup = "null";

    VehicleManager();
    ~VehicleManager();

    // Steps of the game's loading.
    static Task<void> Load();
    static Task<void> LoadSounds();
    /// When loading has finished.
    static void Initialize();

    static const std::shared_ptr<const PhysicsMaterial>& BodyPhysicMaterial() { return Get().m_BodyPhysicMaterial; }
    static const std::shared_ptr<const AudioClip>& DoorOpenAudioClip() { return Get().m_DoorOpenAudioClip; }
    static const std::shared_ptr<const AudioClip>& DoorCloseAudioClip() { return Get().m_DoorCloseAudioClip; }
    /// The emission map of every lamp that is lit.
    static const std::shared_ptr<Texture>& LightsOnTexture() { return Get().m_LightsOnTexture; }
    static const VehicleAnimationGroup* FindAnimationGroup(std::string_view name);

    /// Gives the model its body, wheels, levels of detail and layer.
    static void SetupObject(SceneObject& object, Definitions::VehicleType type,
                            const Data::VehicleModelData& modelData);
    /// A looping source that is silent and not yet playing.
    static AudioSource& CreateAudioSource(SceneObject& object, float minDistance, float maxDistance);

    /// Made when there is none yet. It lasts until the vehicle is built or the game is reset.
    static CustomFeatures::SpawnInfo& GetSpawnInfo(int id) { return Get().m_SpawnInfo[id]; }
    static void ApplySpawnInfo(int id);
    /// Sets the engine, the locks, the lids, the lights and any plate. The lids swing with a spring of that strength.
    static void ApplyParams(Controllers::BaseVehicle& vehicle, const CustomFeatures::SpawnInfo& params,
                            float hingeSpeed);

private:
    static Task<void> LoadAnimationGroups();

    std::shared_ptr<const PhysicsMaterial> m_BodyPhysicMaterial;
    std::shared_ptr<const AudioClip> m_DoorOpenAudioClip;
    std::shared_ptr<const AudioClip> m_DoorCloseAudioClip;
    std::shared_ptr<Texture> m_LightsOnTexture;
    std::map<std::string, std::unique_ptr<VehicleAnimationGroup>, std::less<>> m_AnimationGroups;
    std::map<int, CustomFeatures::SpawnInfo> m_SpawnInfo;
    Subscriptions m_Subscriptions;
};

} // namespace Quarro::Vehicles
