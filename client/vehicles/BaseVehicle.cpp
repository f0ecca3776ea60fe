/*
 * Keeps a vehicle's running state: who sits in it, who drives, whether the local controls are
 * attached, its materials and sounds, and its detail level. Players join through AddPlayerInside,
 * and RemovePlayerInside takes them off again along with the wheel and the controls. Driver and
 * occupants are held as entity handles and cast back on each use, so a lost one reads as null
 * instead of dangling. In each frame CacheMainThreadData copies the position, UpdateJob turns it
 * into a camera distance and a detail level, and UpdateMainThread then reports a changed level to
 * the derived kind.
 */
#include "client/vehicles/BaseVehicle.h"

#include "client/core/pools/EntitiesDatabase.h"
#include "client/interface/camera/MainCamera.h"
#include "client/vehicles/IVehicleOccupant.h"
#include "client/vehicles/ReliableBodyCollision.h"
#include "client/vehicles/Surroundings.h"
#include "client/vehicles/VehicleInput.h"
#include "client/vehicles/looks/VehicleMods.h"
#include "client/vehicles/looks/VehiclePaint.h"
#include "client/vehicles/looks/VehicleWindows.h"
#include "client/vehicles/parts/VehicleSeat.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sound/AudioSource.h"

#include <array>

namespace Quarro::Vehicles::Controllers {
namespace {

/// Beyond each of these distances from the camera, in metres, the detail level is one higher.
constexpr std::array DistanceDetailLevels{25.0f, 50.0f, 100.0f};
/// A player this near, in metres, has the collision under the vehicle loaded already.
constexpr float ObservationDistance = 300.0f;

// Handlers get a reference to the local pointer, so whatever they leave in it is written back to
// the same slot. A slot without a material is skipped and raises nothing.
void HandleVisuals(std::span<const Data::VisualComponentData> visuals,
                   const BaseVehicle::HandleMaterialEventType& handlers)
{
    for (const Data::VisualComponentData& visual : visuals) {
        for (const Data::VisualComponentMaterial& slot : visual.Materials) {
            std::shared_ptr<Material> material = slot.SharedMaterial();
            if (!material)
                continue;
            handlers.Raise(visual.Type, material, *slot.Renderer, slot.Index);
            slot.Renderer->SetSharedMaterial(static_cast<std::size_t>(slot.Index), std::move(material));
        }
    }
}

// The handle is taken by value so that it lives in the coroutine. The source can vanish with its
// object during the wait, hence the test both inside the condition and after it.
Routine DestroyWhenSilent(Handle<AudioSource> source)
{
    co_await Wait::Until([source] { return !source || !source->IsPlaying(); });
    if (source)
        source->Destroy();
}

} // namespace

BaseVehicle::BaseVehicle()
    : m_Paint(std::make_unique<VehiclePaint>(*this)),
      m_Windows(std::make_unique<VehicleWindows>(*this)),
      m_Mods(std::make_unique<VehicleMods>(*this))
{}

// Defined here because the header only forward-declares the paint, windows and mods, and their
// unique_ptr members need the complete types to be destroyed.
BaseVehicle::~BaseVehicle() = default;

void BaseVehicle::OnCreate()
{
    m_Body = Object().GetComponent<RigidBody>();
}

void BaseVehicle::OnEnable()
{
    Entities::EntitiesDatabase::Vehicles.push_back(this);
}

void BaseVehicle::OnDisable()
{
    std::erase(Entities::EntitiesDatabase::Vehicles, this);
}

void BaseVehicle::Remove()
{
    // PlayersInside returns a fresh vector, so the loop stays valid while occupants are erased.
    // One who is still listed after being told to leave is taken off here.
    for (IVehicleOccupant* player : PlayersInside()) {
        player->RemoveFromVehicle(true);
        if (std::ranges::count(PlayersInside(), player) > 0) {
            Log::Warning("Detected an attempt to remove a player from the transport twice");
            RemovePlayerInside(*player);
        }
    }

    // Its id may be used again within this frame, for a vehicle in the same place.
    Object().Destroy();
    Object().SetActive(false);
}

Definitions::VehicleType BaseVehicle::Type() const
{
    return ModelInfo->Type;
}

std::vector<Collider*> BaseVehicle::BodyColliders() const
{
    std::vector<Collider*> colliders = Object().GetComponentsInTree<Collider>();
    std::erase_if(colliders, [this](const Collider* collider) { return collider->Body() != &Body(); });
    return colliders;
}

bool BaseVehicle::HasTruckSaddle() const
{
    return ModelInfo->Features.contains(Definitions::VehicleFeatures::TruckSaddle);
}

VehicleFraming BaseVehicle::Framing() const
{
    return {.Length = Length(), .Height = Bounds.Size().y, .IsDrivenByLocalPlayer = IsDrivenByLocalPlayer()};
}

void BaseVehicle::SetHandling(const CommonVehicleHandling& handling)
{
    m_Handling = handling.Usable();
    OnHandlingsUpdate();
}

void BaseVehicle::ToggleFreeze(std::string_view type, bool status, bool accumulated)
{
    Entity::ToggleFreeze(type, status, accumulated);
    // Takes the combined state, not `status`: lifting one reason must not wake the body while
    // another still holds it.
    Body().SetKinematic(IsFreezed());
}

bool BaseVehicle::IsNeedLoadCollision(const Vec3& /*position*/, float& targetObservationDistance)
{
    const bool carriesLocalPlayer = std::ranges::any_of(PlayersInside(), &IVehicleOccupant::IsLocal);
    targetObservationDistance = carriesLocalPlayer ? 0.0f : ObservationDistance;
    return true;
}

bool BaseVehicle::FindGround(Vec3& position)
{
    return FindGround(position, Body().Rotation());
}

// Sweeps the vehicle's box down from half its height above `position`, over a distance of that
// same half height. With a half height of 0.75 and a hit after 0.5, `position` rises by 0.25.
// Without a hit it stays unchanged and the result is false.
bool BaseVehicle::FindGround(Vec3& position, const Quat& rotation) const
{
    const Vec3 extents = Bounds.Extents();
    const Physics::Box lifted{position + Axis::Up * extents.y, extents, rotation};
    const auto ground = Physics::Cast(lifted, Axis::Down, extents.y, SurroundingsOf(Object()));
    if (ground)
        position.y += extents.y - ground->Distance;
    return ground.has_value();
}

// Seats are numbered by role and doors by place, so seat 0 on the right uses door 1 and seat 1 on
// the left uses door 0. Any other seat, including one with no side, uses the door of its own
// number.
int BaseVehicle::GetSeatDoorIndex(const VehicleSeat& seat)
{
    // With the wheel on the right, the front seats trade doors.
    if (seat.Index() == 1 && seat.Side == VehiclePartSide::Left)
        return 0;
    if (seat.Index() == 0 && seat.Side == VehiclePartSide::Right)
        return 1;
    return seat.Index();
}

VehiclePartSide BaseVehicle::GetRelativeSide(Vec3 position) const
{
    const float lookYaw = Math::ToEuler(Math::LookRotation(Object().Position() - position)).y;
    const float angle = Object().EulerAngles().y - lookYaw;
    // The difference of two yaws can pass half a turn, so both forms of the same angle are tested.
    // At vehicle yaw 0, a look yaw of 90 gives -90, which is left; 270 gives -270, the same turn
    // as 90, which is right. Exactly 0 or 180 counts as right.
    const bool isLeft = (angle > -180.0f && angle < 0.0f) || angle > 180.0f;
    return isLeft ? VehiclePartSide::Left : VehiclePartSide::Right;
}

std::vector<IVehicleOccupant*> BaseVehicle::PlayersInside() const
{
    std::vector<IVehicleOccupant*> players;
    for (const Occupant& occupant : m_PlayersInside) {
        if (auto* const player = dynamic_cast<IVehicleOccupant*>(occupant.Player.Get()))
            players.push_back(player);
    }
    return players;
}

IVehicleOccupant* BaseVehicle::GetPlayerOnSeat(const VehicleSeat& seat) const
{
    for (IVehicleOccupant* player : PlayersInside()) {
        if (player->DriveSeatIndex() == seat.Index())
            return player;
    }
    return nullptr;
}

void BaseVehicle::AddPlayerInside(IVehicleOccupant& player)
{
    // Adding a player twice would leave two records and two subscriptions, so a repeat does
    // nothing.
    if (std::ranges::count(PlayersInside(), &player) > 0)
        return;

    // A destroyed character leaves by the usual path, which also frees the wheel if it was
    // driving. The callback refers to both the vehicle and the player.
    const auto leave = [this, &player] { RemovePlayerInside(player); };
    m_PlayersInside.push_back({&player.AsEntity(), player.SubscribeCharacterDestroyed(leave)});
}

void BaseVehicle::RemovePlayerInside(IVehicleOccupant& player)
{
    // The wheel is given up before the record is erased, so OnDriverChanged still finds the player
    // among the occupants. For a player who is not inside, the erase below removes nothing.
    if (&player == Driver()) {
        SetDriver(nullptr);
        SetUseInput(false);
    }
    const Entity* const entity = &player.AsEntity();
    std::erase_if(m_PlayersInside, [&](const Occupant& occupant) { return occupant.Player.Get() == entity; });
}

IVehicleOccupant* BaseVehicle::Driver() const
{
    return dynamic_cast<IVehicleOccupant*>(m_Driver.Get());
}

void BaseVehicle::SetDriver(IVehicleOccupant* player)
{
    m_Driver = player ? &player->AsEntity() : nullptr;
    // Any change of driver, also to none, ends the remote steering of an unoccupied vehicle until
    // it is set anew.
    m_IsNetworkUpdatedRemote = false;
    OnDriverChanged();
}

bool BaseVehicle::IsDrivenByLocalPlayer() const
{
    const IVehicleOccupant* const driver = Driver();
    return driver && driver->IsLocal();
}

void BaseVehicle::SetUseInput(bool status)
{
    // Repeated calls with true add nothing, since the list is no longer empty.
    if (status && m_InputComponents.empty()) {
        m_InputComponents.emplace_back(&Object().AddComponent<VehicleInput>());
        m_InputComponents.emplace_back(&Object().AddComponent<Physics::Collision::ReliableBodyCollision>());
    } else if (!status) {
        // The list is emptied before the components go, so controls switched on again in the same
        // frame get new ones. Disabling comes first so that they stop working whenever the
        // destruction takes effect.
        for (const Handle<Component>& component : std::exchange(m_InputComponents, {})) {
            component->SetEnabled(false);
            component->Destroy();
        }
    }
}

void BaseVehicle::SetupMaterials(std::span<const Data::VisualComponentData> visuals) const
{
    HandleVisuals(visuals, SetupMaterialEvent);
}

void BaseVehicle::RemoveMaterials(std::span<const Data::VisualComponentData> visuals) const
{
    HandleVisuals(visuals, RemoveMaterialEvent);
}

AudioSource& BaseVehicle::CreateAudioSource(SceneObject& object, float maxDistance,
                                            std::shared_ptr<const AudioClip> clip, std::shared_ptr<AudioMixer> mixer)
{
    auto& source = object.AddComponent<AudioSource>();
    source.IsPositional = true;
    source.RollOff = Curve{{0.0f, 1.0f, -25.94f, -25.94f},
                           {0.06f, 0.3f, -2.46f, -2.46f},
                           {0.18f, 0.14f, -0.39f, -0.39f},
                           {1.0f, 0.0f, -0.05f, -0.05f}};
    source.MaxDistance = maxDistance;
    // Silent at first: a loop is heard only once its owner raises the volume.
    source.Volume = 0.0f;
    source.Loop = true;
    source.Mixer = std::move(mixer);
    source.SetClip(std::move(clip));
    source.Play();
    return source;
}

void BaseVehicle::PlaySound(SceneObject& object, float maxDistance, std::shared_ptr<const AudioClip> clip,
                            std::shared_ptr<AudioMixer> mixer)
{
    if (!clip || IsDestroyed())
        return;

    AudioSource& source = CreateAudioSource(object, maxDistance, std::move(clip), std::move(mixer));
    // The source comes back looping, and a loop would never fall silent, so DestroyWhenSilent
    // would wait forever. Each call adds its own source, so sounds can overlap.
    source.Loop = false;
    source.Volume = 1.0f;
    Start(DestroyWhenSilent(&source));
}

void BaseVehicle::CacheMainThreadData()
{
    m_TransformCache.position = Object().Position();
}

void BaseVehicle::UpdateJob(float deltaTime)
{
    // Without a camera the last distance stands, and so does the level.
    if (const MainCamera* camera = MainCamera::Find())
        m_DistanceToCamera = glm::distance(m_TransformCache.position, camera->Position());

    // Counts the limits that lie below the distance: 25 gives level 0, 60 gives 2 and 150 gives 3.
    const auto level = static_cast<int>(std::ranges::lower_bound(DistanceDetailLevels, m_DistanceToCamera) -
                                        DistanceDetailLevels.begin());
    // The flag is only raised here and is cleared on the main thread, so a change waits there
    // until it is handled. Several changes before that lead to one call, with the latest level.
    if (std::exchange(m_DetailLevel, level) != level)
        m_IsDetailLevelChanged = true;
    OnUpdateJob.Raise(deltaTime);
}

void BaseVehicle::UpdateMainThread()
{
    OnUpdateMainThread();
    if (std::exchange(m_IsDetailLevelChanged, false))
        OnDetailLevelChanged();
}

} // namespace Quarro::Vehicles::Controllers
