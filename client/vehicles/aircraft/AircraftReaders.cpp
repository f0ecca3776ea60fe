/*
 * Turns the template data of aircraft components into factories that add those components to
 * objects. Each reader takes its values from the `ComponentSource` at once and returns a lambda
 * that holds copies, so the factory never goes back to the source. References to other nodes
 * travel as indices and become objects only when the factory gets its `TemplateNodes`.
 * `AddAircraftReaders` ties the readers to the component names that templates use.
 */
#include "client/vehicles/aircraft/AircraftReaders.h"

#include "client/core/helpers/F.h"
#include "client/vehicles/aircraft/airplane/AirplaneAerodynamics.h"
#include "client/vehicles/aircraft/fittings/AirplaneCameraController.h"
#include "client/vehicles/aircraft/fittings/AirplaneCameraManager.h"
#include "client/vehicles/aircraft/fittings/AirplaneFuelTank.h"
#include "client/vehicles/aircraft/fittings/AirplaneInformation.h"
#include "client/vehicles/aircraft/fittings/AirplaneLightController.h"
#include "client/vehicles/aircraft/fittings/AirplaneLightManager.h"
#include "client/vehicles/aircraft/helicopter/PartControllers.h"
#include "engine/assets/ComponentReaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Quarro::Vehicles {
namespace {

using namespace Skyvane;

// Keeps the order of the list and its duplicates, and gives an empty vector for an empty list. It
// returns indices because a reader has no scene objects yet; only a factory is handed them.
std::vector<int> ReadNodes(const ComponentSource& source, std::string_view member)
{
    std::vector<int> nodes;
    for (const Fields& node : source.List(member))
        nodes.push_back(source.NodeAt(node));
    return nodes;
}

/// For a component of which a template says nothing but that it is there.
template <class Part>
ComponentFactory ReadBare(const ComponentSource& /*source*/)
{
    return [](SceneObject& object, const TemplateNodes&) { object.AddComponent<Part>(); };
}

ComponentFactory ReadAerodynamics(const ComponentSource& source)
{
    Airframe airframe;
    source.Read("liftCurve", airframe.liftCurve);
    source.Read("flapLiftPower", airframe.flapLiftPower);
    source.Read("startDrag", airframe.startDrag);
    source.Read("dragFactor", airframe.dragFactor);
    source.Read("flapDragFactor", airframe.flapDragFactor);
    source.Read("startAngularDrag", airframe.startAngularDrag);
    source.Read("controlSurfaceEfficiency", airframe.controlSurfaceEfficiency);
    source.Read("rBodyLerpSpeed", airframe.rBodyLerpSpeed);
    source.Read("groundEffectEnabled", airframe.groundEffectEnabled);
    source.Read("groundEffectDistance", airframe.groundEffectDistance);
    source.Read("groundEffectMaxSpeed", airframe.groundEffectMaxSpeed);
    // The airframe is copied into the component, so scaling one aeroplane's figures to its
    // handling leaves the factory's values alone. Top speed, lift power and torques are not read
    // above, since `Airplane::OnHandlingsUpdate` sets them.
    return [airframe](SceneObject& object, const TemplateNodes&) {
        object.AddComponent<AirplaneAerodynamics>().airframe = airframe;
    };
}

ComponentFactory ReadFuelTank(const ComponentSource& source)
{
    // The fallbacks come from `AirplaneFuelTank`, which keeps its defaults in one place.
    const float capacity = source.Get("fuelCapacity", AirplaneFuelTank::DefaultCapacity);
    const float burnRate = source.Get("fuelBurnRate", AirplaneFuelTank::DefaultBurnRate);
    return [=](SceneObject& object, const TemplateNodes&) {
        auto& tank = object.AddComponent<AirplaneFuelTank>();
        tank.fuelCapacity = capacity;
        tank.fuelBurnRate = burnRate;
    };
}

ComponentFactory ReadLightController(const ComponentSource& source)
{
    LightPulse pulse;
    source.Read("enablePulse", pulse.enablePulse);
    source.Read("pulseCurve", pulse.pulseCurve);
    source.Read("pulseTime", pulse.pulseTime);
    source.Read("minIntensity", pulse.minIntensity);
    return [pulse](SceneObject& object, const TemplateNodes&) {
        object.AddComponent<AirplaneLightController>().pulse = pulse;
    };
}

ComponentFactory ReadLightManager(const ComponentSource& source)
{
    static constexpr std::array<std::string_view, 2> StateNames{"ON", "OFF"};
    const LightState state = source.GetEnum("lightState", StateNames, LightState::OFF);
    return [state, lights = ReadNodes(source, "lights")](SceneObject& object, const TemplateNodes& nodes) {
        auto& manager = object.AddComponent<AirplaneLightManager>();
        manager.lightState = state;
        for (const int node : lights) {
            // A listed node without a `Light` is passed over. Three nodes of which one has none
            // give two entries, so positions in `manager.lights` need not match the template's
            // list.
            if (auto* light = nodes[node].GetComponent<Light>())
                manager.lights.emplace_back(light);
        }
    };
}

ComponentFactory ReadCameraController(const ComponentSource& source)
{
    ChaseView view;
    source.Read("distance", view.distance);
    source.Read("height", view.height);
    source.Read("smoothSpeed", view.smoothSpeed);
    source.Read("minHeightFromGround", view.minHeightFromGround);
    return [view, target = source.NodeAt(source.At("target"))](SceneObject& object, const TemplateNodes& nodes) {
        auto& camera = object.AddComponent<AirplaneCameraController>();
        camera.target = &nodes[target];
        camera.view = view;
    };
}

ComponentFactory ReadCameraManager(const ComponentSource& source)
{
    return [cameras = ReadNodes(source, "cameras")](SceneObject& object, const TemplateNodes& nodes) {
        auto& manager = object.AddComponent<AirplaneCameraManager>();
        // `GetOrAddComponent` gives each listed node a camera, so the manager's list matches the
        // template's in length and order.
        for (const int node : cameras)
            manager.cameras.emplace_back(&F::GetOrAddComponent<Camera>(nodes[node]));
    };
}

} // namespace

void AddAircraftReaders()
{
    // These strings are matched against template data and have to stay as they are there, even if
    // a class gets another name.
    ComponentReaders::Add("PartControllers", ReadBare<PartControllers>);
    ComponentReaders::Add("AirplaneAerodynamics", ReadAerodynamics);
    ComponentReaders::Add("AirplaneFuelTank", ReadFuelTank);
    ComponentReaders::Add("AirplaneInformation", ReadBare<AirplaneInformation>);
    ComponentReaders::Add("AirplaneLightController", ReadLightController);
    // Both managers reach for components on other nodes, hence the `Link` stage. If this one ran
    // before the lights were added, `GetComponent` would find nothing and they would be left out
    // without a message. The camera controller needs only the node itself and does without.
    ComponentReaders::Add("AirplaneLightManager", ReadLightManager, ComponentStage::Link);
    ComponentReaders::Add("AirplaneCameraController", ReadCameraController);
    ComponentReaders::Add("AirplaneCameraManager", ReadCameraManager, ComponentStage::Link);
}

} // namespace Quarro::Vehicles
