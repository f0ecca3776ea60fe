#pragma once

#include "client/world/models/VehicleModelData.h"
#include "engine/async/RoutineScope.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarro {
class Texture;
}

namespace Quarro::Vehicles {

namespace Controllers {
class BaseVehicle;
}

/// A vehicle's two body colours, and the paint job that may cover both. It gives the vehicle body materials of its own.
class VehiclePaint {
public:
    explicit VehiclePaint(Controllers::BaseVehicle& vehicle);

    /// By `VehicleColors`. A colour that is set over a paint job tints it.
    void SetFirstColor(std::uint8_t index) { SetColor(m_First, index); }
    void SetSecondColor(std::uint8_t index) { SetColor(m_Second, index); }
    void Setup(std::uint8_t firstColor, std::uint8_t secondColor);

    /// It shows once its picture has loaded, unless another has been asked for by then. One that fails changes nothing.
    void SetPaintJob(const std::string& section, const std::string& name);
    void RemovePaintJob();

private:
    struct Panel {
        std::shared_ptr<Material> Instance;
        /// What the model has under a paint job.
        std::shared_ptr<Texture> OwnTexture;
    };

    struct Group {
        Color Tint = Colors::White;
        std::vector<Panel> Panels;
    };

    Group* GroupOf(Data::VisualComponentType type);
    void OnMaterialSetup(Group& group, std::shared_ptr<Material>& material);
    static void SetColor(Group& group, std::uint8_t index);
    Routine Install(std::string address);
    void Coat(const Panel& panel, const Group& group) const;
    void CoatAll() const;

    Group m_First;
    Group m_Second;
    /// Null unless a paint job is installed.
    std::shared_ptr<Texture> m_PaintJobTexture;
    Subscriptions m_MaterialEvents;
    RoutineScope m_PaintJobLoad;
};

} // namespace Quarro::Vehicles
