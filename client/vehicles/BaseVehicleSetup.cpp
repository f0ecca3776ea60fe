/*
 * Turns a prepared model into a working vehicle. Setup measures the model, places the body, gives
 * the marked objects their parts, and then applies handling, surface, materials, buoyancy and
 * paint. The definition and the id are stored early because later steps read them: seats need the
 * type, and a failed handling lookup needs the id. Doors and seats are linked only after all the
 * marked objects have been handled. An unknown animation group falls back to the default, whereas
 * an unknown handling removes the vehicle and ends the setup.
 */
#include "client/core/Game.h"
#include "client/core/helpers/SceneUtils.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/handling/Handlings.h"
#include "client/vehicles/looks/VehiclePaint.h"
#include "client/vehicles/parts/PartCopy.h"
#include "client/vehicles/parts/VehicleBonnet.h"
#include "client/vehicles/parts/VehicleBoot.h"
#include "client/vehicles/parts/VehicleDoor.h"
#include "client/vehicles/parts/VehicleSeat.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {
namespace {

using Data::TransformComponentType;
using Definitions::VehicleType;

constexpr float FullHealth = 1000.0f;

/// The others are sat astride, or have their seats where the model puts them.
bool HasSeatsInPairs(VehicleType type)
{
    return type != VehicleType::Motorbike && type != VehicleType::Quad && type != VehicleType::Bike &&
           type != VehicleType::Boat;
}

template <class Part>
Part& AddPart(SceneObject& object, VehiclePartType type, VehiclePartSide side)
{
    Part& part = object.AddComponent<Part>();
    part.Setup(type, side);
    return part;
}

std::string SuffixOf(VehiclePartSide side)
{
    return side == VehiclePartSide::Left ? "_left" : "_right";
}

} // namespace

void BaseVehicle::Setup(const CreateVehicleParams& createParams, Definitions::VehicleDefinition& modelInfo,
                        Data::VehicleModelData& modelData)
{
    Object().SetName(modelInfo.Name);
    Object().SetLayer(Layer::Vehicle);
    m_ModelData = &modelData;
    ModelInfo = &modelInfo;
    ID = createParams.ID;
    Health = FullHealth;

    // Measured while the object still stands at the origin, where the world's space is its own.
    SceneObject* frames = Object().Find("Frames");
    // A model without a "Frames" object is measured whole.
    Bounds = Utils::GetLocalBounds(frames ? *frames : Object());
    CollidersBounds = Utils::GetCollidersLocalBounds(Object());

    Body().SetPosition(createParams.Position);
    Body().SetRotation(createParams.Rotation);
    Body().SetConstraints(BodyConstraints);
    Body().SetMass(VehicleManager::DefaultMass);
    // The target and the cached position start at the spawn pose, so nothing that reads them
    // before the first record or the first frame stage sees the origin.
    m_NetworkTarget = {.Position = Body().Position(), .Rotation = Body().Rotation()};
    m_TransformCache.position = Body().Position();

    SetupAnimationGroup();
    InstallComponents(modelData);
    // The vehicle has already been removed from the pool here, so nothing more may be done to it.
    if (!SetupHandlings())
        return;
    SetupPhysicMaterial();
    SetupMaterials(modelData.Visuals);
    SetupVehicleBuoyancy();
    Paint().Setup(createParams.FirstColor, createParams.SecondColor);
}

void BaseVehicle::SetupAnimationGroup()
{
    if (!VehicleManager::FindAnimationGroup(ModelInfo->AnimGroup)) {
        Log::Warning("Not found vehicle animation group: {}", ModelInfo->AnimGroup);
        // The default is written into the definition itself, so later vehicles of this model find
        // a group without the warning. The lookup below then uses the corrected name.
        ModelInfo->AnimGroup = VehicleManager::DefaultAnimationGroup;
    }
    AnimationGroup = VehicleManager::FindAnimationGroup(ModelInfo->AnimGroup);
}

void BaseVehicle::InstallComponents(Data::VehicleModelData& modelData)
{
    for (const Data::TransformComponentData& component : modelData.Transforms) {
        InstallComponent(modelData, component);
        // If a type is marked twice, the map keeps the last object, while Doors and Seats keep the
        // first one for an index.
        modelData.TransformsMap[component.Type] = component.Transform;
    }
    LinkDoors();
}

void BaseVehicle::InstallComponent(Data::VehicleModelData& /*modelData*/, const Data::TransformComponentData& component)
{
    switch (component.Type) {
    case TransformComponentType::LeftFrontDoor:
    case TransformComponentType::RightFrontDoor:
    case TransformComponentType::LeftRearDoor:
    case TransformComponentType::RightRearDoor:
        InstallDoor(component);
        break;
    case TransformComponentType::FrontSeat:
    case TransformComponentType::BackSeat:
        InstallSeat(component);
        break;
    case TransformComponentType::Exhaust:
        SetupExhaust(*component.Transform);
        break;
    case TransformComponentType::Bonnet:
        Bonnet = &AddPart<VehicleBonnet>(*component.Transform, VehiclePartType::Bonnet, VehiclePartSide::Front);
        break;
    case TransformComponentType::Boot:
        Boot = &AddPart<VehicleBoot>(*component.Transform, VehiclePartType::Boot, VehiclePartSide::Rear);
        break;
    default:
        break;
    }
}

void BaseVehicle::InstallDoor(const Data::TransformComponentData& component)
{
    const int index = Data::VehicleModelData::GetDoorIndex(component.Type);
    // Even door numbers are on the left and odd ones on the right, so door 3, the rear right, gets
    // the right side.
    const VehiclePartSide side = index % 2 == 0 ? VehiclePartSide::Left : VehiclePartSide::Right;
    Doors.emplace(index, &AddPart<VehicleDoor>(*component.Transform, VehiclePartType::Door, side));
}

void BaseVehicle::InstallSeat(const Data::TransformComponentData& component)
{
    auto& seat = component.Transform->AddComponent<VehicleSeat>();
    seat.Setup(VehiclePartType::Seat, VehiclePartSide::None,
               Data::VehicleModelData::GetSeatIndex(Type(), component.Type));
    Seats.emplace(seat.Index(), &seat);

    m_HasOppositeSeat = HasSeatsInPairs(Type());
    // A seat on the vehicle's root object is not mirrored, since copying that object would copy
    // the whole vehicle.
    if (m_HasOppositeSeat && &seat.Object() != &Object())
        MirrorSeat(seat);
}

// The model marks one seat of a pair and this makes the other, across the vehicle's middle: a
// local x of 0.4 becomes -0.4. The copy takes the number below, so a marked front seat 1 yields
// the driver's seat 0. The marked seat must therefore be at least 1, as 0 would wrap to 255.
void BaseVehicle::MirrorSeat(VehicleSeat& seat)
{
    SceneObject& source = seat.Object();
    SceneObject& mirror = CopyPart(source, *source.Parent());
    mirror.SetLocalPosition(source.LocalPosition() * Vec3(-1.0f, 1.0f, 1.0f));

    auto& opposite = mirror.AddComponent<VehicleSeat>();
    opposite.Setup(VehiclePartType::Seat, GetRelativeSide(mirror.Position()),
                   static_cast<std::uint8_t>(seat.Index() - 1));
    Seats.emplace(opposite.Index(), &opposite);

    // The marked seat had no side until now. It gets the one opposite to the copy's, so the pair
    // never shares a side.
    seat.Side = opposite.Side == VehiclePartSide::Left ? VehiclePartSide::Right : VehiclePartSide::Left;
    // The copy is named first, while the source still has its bare name: "seat" gives "seat_left"
    // and "seat_right". The other way round, the copy would end up with two suffixes.
    mirror.SetName(source.Name() + SuffixOf(opposite.Side));
    source.SetName(source.Name() + SuffixOf(seat.Side));
}

void BaseVehicle::LinkDoors()
{
    // Starting the inner loop after the outer door visits each pair once, which makes six pairs
    // for four doors. Neighbouring doors then cannot push each other.
    for (auto first = Doors.begin(); first != Doors.end(); ++first) {
        for (auto second = std::next(first); second != Doors.end(); ++second)
            IgnoreCollisions(first->second->Colliders(), second->second->Colliders(), true);
    }

    for (const auto& [index, seat] : Seats) {
        // A seat whose door the model lacks keeps its link as it was. The link is set both ways,
        // so either part can reach the other.
        if (const auto door = Doors.find(GetSeatDoorIndex(*seat)); door != Doors.end()) {
            door->second->Seat = seat;
            seat->Door = door->second;
        }
    }
}

bool BaseVehicle::SetupHandlings()
{
    const auto handling = Handlings::CommonData().find(ModelInfo->Handling);
    if (handling == Handlings::CommonData().end()) {
        Game::SendWarning("Could not find handling: {}", ModelInfo->Handling);
        // Removal goes through the pool by id, so the pool does not keep an entry for a vehicle
        // that is gone.
        Pools::Vehicles().Remove(ID);
        return false;
    }
    SetHandling(handling->second);
    return true;
}

void BaseVehicle::SetupPhysicMaterial() const
{
    // Covers the whole tree, so colliders of doors and other parts get the surface too, even those
    // that BodyColliders leaves out.
    for (Collider* collider : Object().GetComponentsInTree<Collider>())
        collider->SetSurfaceMaterial(VehicleManager::BodyPhysicMaterial());
}

} // namespace Quarro::Vehicles::Controllers
