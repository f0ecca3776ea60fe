#pragma once

#include "client/core/helpers/LightShell.h"
#include "client/world/models/VisualComponentMaterial.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <vector>

namespace Quarro {

namespace Data {
class LightModelData;
}

/// The lamps and glowing slots of a loaded map object. They shine at night, and the lamps only while in view.
class MapObjectLights {
public:
    explicit MapObjectLights(const Data::LightModelData& lightData);
    ~MapObjectLights();
    MapObjectLights(const MapObjectLights&) = delete;
    MapObjectLights& operator=(const MapObjectLights&) = delete;

    void SetEnabled(bool enabled);
    /// Tells light culling where the object is now.
    void SetPosition(const Vec3& position);

private:
    void SetGlowColor(const Color& color) const;
    void OnLightsCulled(bool culled);

    std::vector<LightShell> m_Lights;
    std::vector<Data::VisualComponentMaterial> m_GlowingSlots;
};

} // namespace Quarro
