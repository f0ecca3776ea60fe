#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>

namespace Quarro {
class Material;
class ParticleSystem;
namespace Configs {
struct GroundMaterial;
}
} // namespace Quarro

namespace Quarro::Vehicles {

class TireMarksMesh;
class VehicleWheel;

/// Leaves marks and raises smoke or dust under every wheel. However many wheels there are, each material of marks is
/// one mesh and each ground one particle system.
class TireEffects final : public Component, public Service<TireEffects> {
public:
    using GroundRef = std::shared_ptr<const Configs::GroundMaterial>;

    /// The ground's system, counting one more user of it; null for a ground without particles.
    ParticleSystem* CreateParticleSystem(const GroundRef& ground);
    /// The system goes with its last user.
    void RemoveParticleSystem(const GroundRef& ground);

    void OnUpdate() override;

private:
    struct TireEffectsPoolItem {
        Handle<SceneObject> Object;
        int References = 0;
    };

    void UpdateTireMarks(VehicleWheel& wheel);
    TireMarksMesh& MeshFor(const std::shared_ptr<Material>& material);

    std::map<std::shared_ptr<Material>, Handle<TireMarksMesh>> m_TireMarksMeshes;
    std::map<GroundRef, TireEffectsPoolItem> m_ParticleSystems;
};

} // namespace Quarro::Vehicles
