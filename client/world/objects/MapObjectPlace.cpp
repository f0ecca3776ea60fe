#include "client/world/objects/MapObjectPlace.h"

#include "client/core/helpers/SceneUtils.h"
#include "client/core/pools/ObjectPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/world/Entity.h"
#include "client/world/definitions/ObjectDefinition.h"
#include "client/world/editing/EditObject.h"
#include "client/world/models/LightModelData.h"
#include "client/world/models/MaterialUtils.h"
#include "client/world/objects/Attachment.h"
#include "client/world/objects/MapObjectLights.h"
#include "client/world/objects/MapObjectReference.h"
#include "client/world/objects/Movement.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LodGroup.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {
namespace {

const std::shared_ptr<const PhysicsMaterial>& MapObjectMaterial()
{
    static const auto material = std::make_shared<const PhysicsMaterial>(PhysicsMaterial{
        .Name = "Map Object",
        .StaticFriction = 1.0f,
        .DynamicFriction = 0.5f,
        .Bounciness = 0.0f,
        .FrictionCombine = CombineMode::Multiply,
        .BounceCombine = CombineMode::Multiply,
    });
    return material;
}

/// The whole city changes detail by one rule, whatever its models say.
void SetupLevelsOfDetail(LodGroup& group)
{
    constexpr float HeightsFromLastLevel[] = {0.04f, 0.08f, 0.16f, 0.32f};
    constexpr float SmallestSize = 5.0f;

    std::vector<LodLevel> levels = group.Levels();
    for (std::size_t fromLast = 0; fromLast < std::min(levels.size(), std::size(HeightsFromLastLevel)); ++fromLast)
        levels[levels.size() - 1 - fromLast].ScreenHeight = HeightsFromLastLevel[fromLast];
    group.SetLevels(std::move(levels));
    group.Size = std::max(group.Size, SmallestSize);
}

const MapObjectPlace* ParentObjectOf(const MapObjectPlace& object)
{
    return object.AttachToObjectID == NoID ? nullptr : Pools::Objects().Get(object.AttachToObjectID);
}

const Entity* ParentVehicleOf(const MapObjectPlace& object)
{
    return object.AttachToVehicleID == NoID ? nullptr : Pools::Vehicles().GetEntity(object.AttachToVehicleID);
}

} // namespace

MapObjectPlace::MapObjectPlace(const Definitions::ObjectDefinition& definition) : Model(definition.ID)
{
    ModelInfo = &definition;
}

MapObjectPlace::~MapObjectPlace() = default;

std::string MapObjectPlace::Name() const
{
    return ModelInfo->Name;
}

Vec3 MapObjectPlace::GetPosition() const
{
    Vec3 offset;
    const MapObjectPlace* first = this;
    while (const MapObjectPlace* const parent = ParentObjectOf(*first)) {
        offset += first->AttachOffset;
        first = parent;
    }
    if (const Entity* const vehicle = ParentVehicleOf(*first))
        return vehicle->Object().Position() + first->AttachOffset + offset;
    return first->WorldItem::GetPosition() + offset;
}

void MapObjectPlace::SetRotation(const Vec3& degrees)
{
    if (!Math::IsFinite(degrees))
        return;
    Rotation = Math::FromEuler(degrees);
    if (Object())
        Object()->SetRotation(Rotation);
}

void MapObjectPlace::MoveOn(const Vec3& position, const Quat& rotation)
{
    Rotation = rotation;
    StorePosition(position);
    WorldStream::OnItemMoved(*this);

    if (RigidBody* const body = Object() ? Object()->GetComponent<RigidBody>() : nullptr) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
    } else if (Object()) {
        Object()->SetPose(position, rotation);
    }
    if (m_Lights)
        m_Lights->SetPosition(position);
}

void MapObjectPlace::Move(const Vec3& position, const Quat& rotation, float speed)
{
    if (!m_Movement)
        m_Movement = std::make_unique<Movement>(*this);
    m_Movement->SetTarget(position, rotation, speed);
}

void MapObjectPlace::StopMove()
{
    m_Movement.reset();
}

void MapObjectPlace::StartEdit(bool playerObject)
{
    m_EditWait = EditOnceInScene(playerObject);
}

Routine MapObjectPlace::EditOnceInScene(bool playerObject)
{
    co_await Wait::Until([this] { return Object() && Object()->IsActive(); });

    MapObjectPlace*& editing = Pools::Objects().EditingObject;
    if (editing)
        editing->StopEdit();
    editing = this;
    m_Edit = &Object()->AddComponent<EditObject>();
    m_Edit->SetMapObject(ID, playerObject);
    m_EditEnd = m_Edit->OnEnded.Subscribe([this] { ForgetEdit(); });
}

void MapObjectPlace::StopEdit()
{
    m_EditWait = {};
    if (m_Edit)
        m_Edit->Stop();
}

void MapObjectPlace::ForgetEdit()
{
    m_Edit.Reset();
    if (Pools::Find() && Pools::Objects().EditingObject == this)
        Pools::Objects().EditingObject = nullptr;
}

void MapObjectPlace::SetLightsEnabled(bool enabled)
{
    if (m_Lights)
        m_Lights->SetEnabled(enabled);
}

void MapObjectPlace::Delete()
{
    StopMove();
    StopEdit();
    WorldItem::Delete();
}

void MapObjectPlace::LoadCollision()
{
    LoadPart(WorldItemPart::Collision, ModelInfo->CollisionAssetPath);
}

void MapObjectPlace::LoadModels()
{
    LoadPart(WorldItemPart::Models, ModelInfo->PrefabAssetPath);
}

void MapObjectPlace::OnSceneObjectCreated()
{
    if (IsAttached()) {
        Object()->AddComponent<Attachment>(std::static_pointer_cast<MapObjectPlace>(shared_from_this()));
        return;
    }
    Object()->SetPose(GetPosition(), Rotation);
    Object()->SetLocalScale(Scale);
}

void MapObjectPlace::OnPartCreated(WorldItemPart part, SceneObject& object)
{
    if (part == WorldItemPart::Collision)
        CreateCollision(object);
    else
        CreateModels(object);
}

void MapObjectPlace::DestroyPartObject(WorldItemPart part, SceneObject* object)
{
    WorldItem::DestroyPartObject(part, object);
    if (part == WorldItemPart::Models)
        m_Lights.reset();
}

void MapObjectPlace::CreateCollision(SceneObject& collision) const
{
    if (ID != NoID)
        collision.AddComponent<MapObjectReference>(ID);
    for (Collider* const collider : collision.GetComponentsInTree<Collider>(Inactive::Include))
        collider->SetSurfaceMaterial(MapObjectMaterial());
}

void MapObjectPlace::CreateModels(SceneObject& models)
{
    if (LodGroup* const group = models.GetComponentInTree<LodGroup>(Inactive::Include))
        SetupLevelsOfDetail(*group);
    if (const auto* const lightData = models.GetComponent<Data::LightModelData>())
        m_Lights = std::make_unique<MapObjectLights>(*lightData);
    Utils::SetupPrefabInstance(models, ModelInfo->Flags);
    Utils::SetupHingeJoint(models, *Object());
}

} // namespace Quarro
