#pragma once

#include "client/vehicles/sounds/VehicleLoop.h"
#include "client/world/configs/EngineSoundGroup.h"
#include "engine/assets/AssetHandle.h"
#include "engine/scene/Component.h"

#include <map>

namespace Quarro::Vehicles {

namespace Controllers {
class WheeledVehicle;
}

/// The sound of a wheeled vehicle's engine: loops that fade in and out and change pitch with the revolutions, and are
/// louder under throttle. The vehicle enables it while the engine runs and is near enough to be heard.
class EngineSound final : public Component {
public:
    /// Metres.
    static constexpr float MaxDistance = 50.0f;

    explicit EngineSound(Controllers::WheeledVehicle& vehicle) : m_Vehicle(vehicle) {}

    /// Registers the chat commands for tuning, in development mode.
    static void Initialize();

    /// Loads the group that the model names. The old one plays until then, and goes on if the load fails.
    void LoadSoundGroup();

    /// Inside the vehicle's job: it touches only its own three numbers.
    void OnUpdateJob(float deltaTime);
    void OnUpdateMainThread();

private:
    void OnStart() override;
    void OnDisable() override { m_Audio.clear(); }
    void OnDestroy() override;

    Routine AwaitSoundGroup(std::string name);
    bool IsSounding() const;
    bool IsLocalPlayersVehicle() const;
    float GlobalVolume(Configs::EngineSoundType type) const;
    void UpdateLayer(const Configs::EngineSoundConfig& layer, const std::shared_ptr<AudioMixer>& mixer);

    Controllers::WheeledVehicle& m_Vehicle; ///< On the same object.
    Handle<SceneObject> m_Holder;
    std::shared_ptr<const Configs::EngineSoundGroup> m_SoundGroup;
    AssetHandle<AudioMixer> m_AudioMixerHandle;
    AssetHandle<AudioMixer> m_RemoteAudioMixerHandle;
    std::map<Configs::EngineSoundType, VehicleLoop> m_Audio;

    float m_ThrottleLoad = 0.0f; ///< The throttle, smoothed, 0 to 1.
    float m_EngineLoad = 0.0f;   ///< The revolutions, as a share of the most.
    float m_ThrottleVolumeMultiplier = 0.0f;
};

} // namespace Quarro::Vehicles
