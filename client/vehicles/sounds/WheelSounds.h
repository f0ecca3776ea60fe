#pragma once

#include "client/vehicles/sounds/VehicleLoop.h"
#include "engine/assets/AssetHandle.h"
#include "engine/scene/Component.h"

#include <map>

namespace Quarro::Configs {
struct GroundMaterial;
}

namespace Quarro::Vehicles {

class WheeledVehiclePhysics;

/// What the tyres sound like: a skid on hard ground, and a rolling sound for each soft ground that they are on.
class WheelSounds final : public Component {
public:
    explicit WheelSounds(const WheeledVehiclePhysics& physics) : m_Physics(physics) {}

private:
    /// The wheels on one soft ground in this frame, and its sound.
    struct GroundInfo {
        float Speed = 0.0f; ///< Summed, in m/s.
        int Wheels = 0;
        VehicleLoop Loop;
    };

    void OnStart() override;
    void OnUpdate() override;

    /// Sums the wheels on soft grounds, and gives how hard the others skid.
    float CollectWheels();
    void UpdateSkid(float skid);
    void UpdateGround(const Configs::GroundMaterial& material, GroundInfo& ground);

    const WheeledVehiclePhysics& m_Physics; ///< On the same object.
    Handle<SceneObject> m_Holder;
    AssetHandle<AudioClip> m_SkidAudioClip;
    VehicleLoop m_SkidAudioSource;
    float m_SkidRatio = 0.0f;
    std::map<std::shared_ptr<const Configs::GroundMaterial>, GroundInfo> m_GroundMaterials;
};

} // namespace Quarro::Vehicles
