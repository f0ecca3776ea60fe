// How `VehicleManager` prepares a model.
#include "client/core/helpers/F.h"
#include "client/core/helpers/SceneUtils.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/wheeled/VehicleWheel.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"
#include "client/world/models/VehicleModelData.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {
namespace {

using Data::TransformComponentType;
using Definitions::VehicleType;

/// A tyre gives a little under load.
constexpr float LoadedRadiusShare = 0.98f;
// Keeps the radius above zero for a wheel whose mesh is flat or has no bounds.
constexpr float SmallestRadius = 0.01f;
constexpr float ForkTiltDegrees = -30.0f;
// SetupObject puts a vehicle's colliders on the Vehicle layer, so leaving that layer out keeps
// wheels from resting on their own body. It leaves out other vehicles as well.
constexpr LayerMask WheelGround =
    ~LayerMask::Of(Layer::IgnoreRaycast, Layer::Vehicle, Layer::VehicleMesh, Layer::Water);

// The shares of the screen's height down to which each level shows, for a vehicle of at least this size in metres.
constexpr float FullDetailHeight = 0.05f;
constexpr float LowDetailHeight = 0.01f;
// A bike 2 m long is treated as 5 m, so it keeps its detail at a greater distance than its true
// size would give.
constexpr float SmallestDetailSize = 5.0f;

bool IsFrontWheel(TransformComponentType type)
{
    return type == TransformComponentType::LeftFrontWheel || type == TransformComponentType::RightFrontWheel ||
           type == TransformComponentType::FrontWheel;
}

/// Middle wheels are only for show.
bool IsRearWheel(TransformComponentType type)
{
    return type == TransformComponentType::LeftBackWheel || type == TransformComponentType::RightBackWheel ||
           type == TransformComponentType::RearWheel;
}

// The physics wheel is a new object placed where the model's wheel is, and it refers to the
// model's wheel through VisualTransform. The component's Transform must not be null, as it is used
// unchecked.
void InstallWheel(SceneObject& parent, VehicleType type, const Data::TransformComponentData& component)
{
    SceneObject& visual = *component.Transform;
    const Bounds bounds = Utils::GetLocalBounds(visual);
    const bool isTwoWheeler = type == VehicleType::Motorbike || type == VehicleType::Bike;

    SceneObject& object = SceneObject::Create(visual.Name(), &parent);
    object.SetPosition(visual.Position());
    if (isTwoWheeler && component.Type == TransformComponentType::FrontWheel)
        object.SetLocalEulerAngles({ForkTiltDegrees, 0.0f, 0.0f});

    WheelPhysics& wheel = object.AddComponent<VehicleWheel>().Physics();
    wheel.VisualTransform = &visual;
    wheel.LayerMask = WheelGround;
    wheel.CanSteer = IsFrontWheel(component.Type);
    wheel.VehicleSide = isTwoWheeler ? Side::Center : Side::Auto;
    // Extents are half the size: a tyre 0.7 m tall has 0.35 there and gets a radius of 0.343 m.
    // The width takes the full size.
    wheel.Radius = std::max(bounds.Extents().y * LoadedRadiusShare, SmallestRadius);
    wheel.Width = bounds.Size().x;
}

// What is added depends on the type. Boats get nothing, and aeroplanes and helicopters only the
// empty parent for wheels. Trains get wheels without WheeledVehiclePhysics, and trailers get both
// but pass false to its Setup. Everything else gets both and passes true.
void InstallComponents(SceneObject& object, VehicleType type, const Data::VehicleModelData& modelData)
{
    if (type == VehicleType::Boat)
        return;
    SceneObject& wheels = SceneObject::Create("Physics Wheels", &object);
    if (type == VehicleType::Airplane || type == VehicleType::Helicopter)
        return;

    for (const Data::TransformComponentData& component : modelData.Transforms) {
        if (IsFrontWheel(component.Type) || IsRearWheel(component.Type))
            InstallWheel(wheels, type, component);
    }
    if (type != VehicleType::Train)
        object.AddComponent<WheeledVehiclePhysics>().Setup(type != VehicleType::Trailer);
}

// Each renderer goes into exactly one level: those under a child named "LOD" into the low one, the
// rest into the full one. Without such a child the low level stays empty.
void SetupLODs(SceneObject& object)
{
    LodLevel full{.ScreenHeight = FullDetailHeight};
    LodLevel low{.ScreenHeight = LowDetailHeight};
    const SceneObject* lowModel = object.Find("LOD");
    for (MeshRenderer* renderer : object.GetComponentsInTree<MeshRenderer>(Inactive::Include))
        (lowModel && renderer->Object().IsUnder(*lowModel) ? low : full).Drawables.emplace_back(renderer);
    if (!low.Drawables.empty())
        low.Drawables.front()->SetEnabled(true);

    auto& group = object.AddComponent<LodGroup>();
    group.SetLevels({std::move(full), std::move(low)});
    group.RecalculateBounds();
    // The floor is applied after the bounds are recalculated, so that it works on the resulting
    // size.
    group.Size = std::max(group.Size, SmallestDetailSize);
}

} // namespace

void VehicleManager::SetupObject(SceneObject& object, VehicleType type, const Data::VehicleModelData& modelData)
{

    auto& body = F::GetOrAddComponent<RigidBody>(object);
    body.SetMass(DefaultMass);
    body.SetInterpolated(true);

    InstallComponents(object, type, modelData);
    SetupLODs(object);
    // Done last, so that colliders added with the components are covered too. Inactive ones are
    // included, and a part that is switched on later is already on the right layer.
    for (const Collider* collider : object.GetComponentsInTree<Collider>(Inactive::Include))
        collider->Object().SetLayer(Layer::Vehicle);
}

} // namespace Quarro::Vehicles
