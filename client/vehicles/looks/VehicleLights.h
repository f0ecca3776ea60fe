#pragma once

#include "client/core/helpers/LightShell.h"
#include "client/world/models/VehicleModelData.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quarro::Vehicles {

namespace Controllers {
class WheeledVehicle;
}

enum class VehicleLightType { None, HeadLeft, HeadRight, Brake, LeftFlash, RightFlash };
/// `Emission` makes the lamp glow without lighting anything.
enum class LightStatusType { Disabled, Enabled, Emission };

/// The headlights, which the server switches, and the brake lights, which follow the driver's foot.
class VehicleLights final : public Component {
public:
    explicit VehicleLights(Controllers::WheeledVehicle& vehicle);

    /// Whether the headlights are on. The component itself is never switched off, so this takes the name.
    void SetEnabled(bool enabled);
    bool State() const { return m_State; }

    /// The model marks the right one of each pair.
    void CreateHeadLights(SceneObject& node);
    void CreateTailLights(SceneObject& node);
    /// `intensity` is a share of the lamp's full brightness and reach.
    void SetLightStatus(VehicleLightType type, LightStatusType status, float intensity);

    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct VehicleLight {
        std::vector<std::shared_ptr<Material>> Materials;
        std::vector<LightShell> Lights;
    };

    void OnMaterialSetup(Data::VisualComponentType type, std::shared_ptr<Material>& material);
    void CreateLight(VehicleLightType type, SceneObject& object);
    void UpdateBrakeLights();
    void OnLightsCulled(bool culled);

    Controllers::WheeledVehicle& m_Vehicle;
    std::map<VehicleLightType, VehicleLight> m_LightsByType;
    bool m_State = false;
    bool m_LastBrakeStatus = false;
    bool m_ForceUpdate = false;
    Subscription m_MaterialSetup;
};

} // namespace Quarro::Vehicles
