#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarro {

class Camera;
class Material;
class RenderTarget;

namespace Configs {
struct SkyConfig;
}

/// Colours the sky and places the sun, the moon and the stars for the world's time. It also keeps the small cube map
/// of the sky that water, glass and paint mirror. Until its configuration has loaded the sky is a plain day's.
class Sky final : public Component, public Service<Sky> {
public:
    /// Null until it has loaded.
    static const Configs::SkyConfig* Config() { return Find() ? Get().m_Config.get() : nullptr; }

    void OnCreate() override;
    void OnStart() override { Start(Load()); }

private:
    Routine Load();
    void SetUpCubemap();
    void UpdateSky();
    void SetGlobalValues(float solarTime) const;
    void SetMaterialValues(float solarTime) const;
    void RenderCubemap() const;

    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Configs::SkyConfig> m_Config;
    Handle<Camera> m_SkyboxCamera;
    std::shared_ptr<RenderTarget> m_SkyboxCubemap;
    Subscription m_TimeUpdate;
};

} // namespace Quarro
