#pragma once

#include "client/world/models/VehicleModelData.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"

#include <array>
#include <memory>
#include <vector>

namespace Quarro {
class Texture;
}

namespace Quarro::Vehicles {

namespace Controllers {
class BaseVehicle;
}

enum class WindowType { Windshield, FrontSide, Back, MaxWindows };

/// The tint of a vehicle's three groups of glass. It gives the vehicle glass materials of its own.
class VehicleWindows {
public:
    explicit VehicleWindows(Controllers::BaseVehicle& vehicle);

    /// The colour's alpha is the glass's opacity. Glass that comes later gets the tint too. Both ignore a type that is
    /// none of the three.
    void SetColor(WindowType type, const Color& color);
    void SetDefaultColor(WindowType type);

private:
    struct Pane {
        std::shared_ptr<Material> Instance;
        Color DefaultColor;
        std::shared_ptr<Texture> DefaultTexture;
    };

    struct WindowData {
        std::vector<Pane> Panes;
        /// One pixel; null while the group is not tinted.
        std::shared_ptr<Texture> Tint;
        float Opacity = 1.0f;
    };

    WindowData* Find(WindowType type);
    static void OnMaterialSetup(WindowData& window, std::shared_ptr<Material>& material);
    static void Glaze(const WindowData& window);

    std::array<WindowData, static_cast<std::size_t>(WindowType::MaxWindows)> m_WindowsByType;
    Subscriptions m_MaterialEvents;
};

} // namespace Quarro::Vehicles
