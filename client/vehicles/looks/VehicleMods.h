#pragma once

#include "client/world/models/VehicleModelData.h"
#include "engine/async/RoutineScope.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {
class Template;
}

namespace Quarro::Vehicles {

namespace Controllers {
class BaseVehicle;
}

/// The tuning parts of a vehicle, one for each slot, and the stock parts that they hide.
class VehicleMods {
public:
    enum class Slot {
        Spoiler,
        Hood,
        Roof,
        LeftSideSkirt,
        RightSideSkirt,
        Exhaust,
        Wheels,
        FrontBumper,
        RearBumper,
        None
    };

    explicit VehicleMods(Controllers::BaseVehicle& vehicle) : m_Vehicle(vehicle) {}

    /// By the start of a definition's name.
    static Slot SlotOf(std::string_view name);

    /// Fits the part once its model has loaded, in place of any earlier one of its slot. A model that is here already,
    /// has no definition or fails to load changes nothing.
    void AddComponent(int model);
    /// Also gives up a load.
    void RemoveComponent(int model);

    bool IsFitted(int model) const;

private:
    /// One copy of a part.
    struct ComponentObjectData {
        Handle<SceneObject> Object;
        std::vector<Data::VisualComponentData> Visuals;
    };

    struct ComponentData {
        Slot Place = Slot::None;
        /// Rises with each part that is asked for.
        std::uint64_t Request = 0;
        /// Null while it loads.
        std::shared_ptr<Template> Asset;
        std::vector<Handle<SceneObject>> DefaultComponents;
        std::vector<ComponentObjectData> Objects;
    };

    Routine Load(int model, std::uint64_t request, std::string address);
    void Fit(ComponentData& component);
    void FitWheel(ComponentData& component, SceneObject& wheel);
    SceneObject& CreateCopy(ComponentData& component, SceneObject& mount, const SceneObject& place);
    SceneObject* NodeOf(Data::TransformComponentType type) const;

    Controllers::BaseVehicle& m_Vehicle;
    std::map<Slot, int> m_SlotToComponent;
    std::uint64_t m_Requests = 0;
    /// Those that load and those that are fitted.
    std::map<int, ComponentData> m_ModelToComponent;
    RoutineScope m_Loads;
};

} // namespace Quarro::Vehicles
