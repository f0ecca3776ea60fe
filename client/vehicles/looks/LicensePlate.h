#pragma once

#include "client/vehicles/looks/LicensePlateType.h"
#include "client/world/models/VisualComponentMaterial.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Quarro {
class Font;
class Texture;
} // namespace Quarro

namespace Quarro::Vehicles {

namespace Controllers {
class BaseVehicle;
}

/// Letters a car's plates: it draws the texts on the type's background and puts the result on every plate slot.
class LicensePlate final : public Component {
public:
    void Setup(Controllers::BaseVehicle& vehicle);

    /// It shows once its assets have loaded, unless another has been set by then. One that fails changes nothing.
    void Set(CustomFeatures::LicensePlate plate);
    const CustomFeatures::LicensePlate& Settings() const { return m_Settings; }

    void OnStart() override;

private:
    /// Held so that the next car of this style need not load them again.
    struct StyleAssets {
        std::shared_ptr<Material> Surface;
        std::shared_ptr<Texture> Background;
        std::shared_ptr<Font> Letters;
    };

    Routine Rebuild();
    std::shared_ptr<Texture> Draw() const;

    bool m_IsCreated = false;
    CustomFeatures::LicensePlate m_Settings;
    std::vector<Data::VisualComponentMaterial> m_Materials;
    StyleAssets m_Assets;
    std::shared_ptr<Material> m_PlateMaterial;
    Subscriptions m_MaterialEvents;
};

/// A kind of vehicle that has plates.
class ILicensePlate {
public:
    virtual ~ILicensePlate() = default;

    virtual Vehicles::LicensePlate& LicensePlate() const = 0;
};

} // namespace Quarro::Vehicles
