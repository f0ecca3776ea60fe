#pragma once

#include "client/interface/camera/IFramedVehicle.h"
#include "client/network/sync/SyncRecords.h"
#include "client/vehicles/TransformCache.h"
#include "client/vehicles/handling/CommonVehicleHandling.h"
#include "client/vehicles/parts/VehiclePartKinds.h"
#include "client/world/Entity.h"
#include "client/world/definitions/VehicleType.h"
#include "client/world/models/VehicleModelData.h"
#include "client/world/water/IWaterListener.h"
#include "engine/base/Bounds.h"
#include "engine/physics/RigidBody.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Quarro {
struct AudioClip;
class AudioMixer;
class AudioSource;
class Collider;
struct CreateVehicleParams;
class VehicleAnimationGroup;
namespace Definitions {
class VehicleDefinition;
}
namespace Network {
class PacketData;
}
namespace Physics::Buoyancy {
class Buoyancy;
}
namespace Vehicles {
class IVehicleOccupant;
class VehicleBonnet;
class VehicleBoot;
class VehicleDoor;
class VehicleMods;
class VehiclePaint;
class VehicleSeat;
class VehicleWindows;
} // namespace Vehicles
} // namespace Quarro

namespace Quarro::Vehicles::Controllers {

/// What every vehicle is, whatever its kind: a body with seats, doors and occupants, a handling, and a network target
/// to follow. The pool adds it to a prepared model, calls `Setup` and places it. Trains have nothing more.
///
/// Its building is in BaseVehicleSetup.cpp and its sync in BaseVehicleSync.cpp. Main thread only, but for the two jobs.
class BaseVehicle : public Entity, public IFramedVehicle, public IWaterListener {
public:
    /// With the slot's role, its material (which a handler may replace), its renderer and its index.
    using HandleMaterialEventType = Event<Data::VisualComponentType, std::shared_ptr<Material>&, MeshRenderer&, int>;

    std::uint16_t ID = 0;
    /// Null until `Setup`. Definitions outlive every vehicle.
    Definitions::VehicleDefinition* ModelInfo = nullptr;
    /// Around what is drawn under "Frames", and around the colliders, in the vehicle's own space.
    Quarro::Bounds Bounds;
    Quarro::Bounds CollidersBounds;
    bool IsDoorsLocked = false;
    float Health = 0.0f;
    Quarro::BodyConstraints BodyConstraints = Quarro::BodyConstraints::None;
    /// How many characters are getting in, sitting or getting out.
    int DriveReferences = 0;
    const VehicleAnimationGroup* AnimationGroup = nullptr;

    /// Front left 0, front right 1, rear left 2, rear right 3.
    std::map<int, Handle<VehicleDoor>> Doors;
    /// The driver's is 0.
    std::map<int, Handle<VehicleSeat>> Seats;
    Handle<VehicleBonnet> Bonnet;
    Handle<VehicleBoot> Boot;

    /// As of the last physics step, in the vehicle's own axes.
    Vec3 LocalVelocity;
    float LocalForwardVelocity = 0.0f;

    /// Raised once per frame on a worker, with the frame's length.
    Event<float> OnUpdateJob;
    HandleMaterialEventType SetupMaterialEvent;
    HandleMaterialEventType RemoveMaterialEvent;

    BaseVehicle();
    ~BaseVehicle() override;

    /// When the model's handling is missing this removes the vehicle, which then reads as destroyed.
    virtual void Setup(const CreateVehicleParams& createParams, Definitions::VehicleDefinition& modelInfo,
                       Data::VehicleModelData& modelData);
    /// Puts the occupants out and destroys the object. For the pool: everyone else removes the id from there.
    void Remove();

    Definitions::VehicleType Type() const;
    bool HasTruckSaddle() const;
    Data::VehicleModelData& ModelData() const { return *m_ModelData; }
    RigidBody& Body() const { return *m_Body; }
    /// The colliders of the body itself: a seated character's are below the vehicle too, but are not its own.
    std::vector<Collider*> BodyColliders() const;
    /// Only the position is kept up, once per frame; a kind that needs more caches it itself.
    const Vehicles::TransformCache& TransformCache() const { return m_TransformCache; }
    /// Metres per second, forwards or backwards.
    float Speed() const { return std::abs(LocalForwardVelocity); }
    Vec3 Velocity() const override { return m_Velocity; }
    /// In degrees; 0 for a kind that does not steer with wheels.
    virtual float SteerAngle() const { return 0.0f; }
    virtual float MaxSteerAngle() const { return 0.0f; }
    virtual float Length() const { return Bounds.Size().z; }
    VehicleFraming Framing() const override;

    const CommonVehicleHandling& Handling() const { return m_Handling; }
    /// Numbers that would break the physics are replaced by the nearest that do not.
    void SetHandling(const CommonVehicleHandling& handling);
    void SetDoorsLocked(bool locked) { IsDoorsLocked = locked; }
    /// The body is kinematic for as long as any reason is held.
    void ToggleFreeze(std::string_view type, bool status, bool accumulated) override;
    /// Lifts or lowers `position` so that the vehicle, turned that way, would rest on the ground.
    bool FindGround(Vec3& position, const Quat& rotation) const;

    // Occupants

    /// Whether the model's seats were mirrored to the other side.
    bool HasOppositeSeat() const { return m_HasOppositeSeat; }
    static int GetSeatDoorIndex(const VehicleSeat& seat);
    /// The side, left or right, that faces a point in the world.
    VehiclePartSide GetRelativeSide(Vec3 position) const;
    /// The occupants are players.
    std::vector<IVehicleOccupant*> PlayersInside() const;
    IVehicleOccupant* GetPlayerOnSeat(const VehicleSeat& seat) const;
    void AddPlayerInside(IVehicleOccupant& player);
    /// When it is the driver, this also gives up the wheel and the controls.
    void RemovePlayerInside(IVehicleOccupant& player);
    IVehicleOccupant* Driver() const;
    void SetDriver(IVehicleOccupant* player);
    bool IsDrivenByLocalPlayer() const;
    /// Whether the local player's controls drive the vehicle.
    virtual void SetUseInput(bool status);

    // Looks and sounds

    VehiclePaint& Paint() const { return *m_Paint; }
    VehicleWindows& Windows() const { return *m_Windows; }
    VehicleMods& Mods() const { return *m_Mods; }
    void SetupMaterials(std::span<const Data::VisualComponentData> visuals) const;
    void RemoveMaterials(std::span<const Data::VisualComponentData> visuals) const;
    /// A looping source on `object` that is already playing, at volume 0.
    static AudioSource& CreateAudioSource(SceneObject& object, float maxDistance, std::shared_ptr<const AudioClip> clip,
                                          std::shared_ptr<AudioMixer> mixer = nullptr);
    /// Plays the clip once from `object`. Nothing happens without a clip.
    void PlaySound(SceneObject& object, float maxDistance, std::shared_ptr<const AudioClip> clip,
                   std::shared_ptr<AudioMixer> mixer = nullptr);

    // Water

    void OnWaterEnter(WaterArea& area) override;
    void OnWaterExit(WaterArea& area) override;
    /// Undoes what falling into water did to the buoyancy and to the body. Not for boats.
    void ResetBuoyancy();

    // The network

    virtual void OnReceiveDriveSync(const Network::DriveSyncData& lastSyncData, const Network::DriveSyncData& syncData);
    virtual void OnReceiveUnoccupiedSync(const Network::UnoccupiedSyncData& syncData);
    /// Steers the body towards the last record, unless that is older than so many seconds. Once per physics step.
    void UpdateNetwork(float maxDeltaTime);

    // For the update system: three stages in each frame, and a job in each physics step.

    virtual void CacheMainThreadData();
    virtual void UpdateJob(float deltaTime);
    virtual void UpdateMainThread();
    virtual void FixedUpdateJob(float /*deltaTime*/) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    /// Where the last record said the vehicle was and how it moved.
    struct NetworkTarget {
        Vec3 Position;
        Quat Rotation;
        Vec3 Velocity;
        Vec3 AngularVelocity;
        /// The share of the wanted change of velocity that one step makes.
        float ImpactMultiplier = 1.0f;
    };

    bool IsNeedLoadCollision(const Vec3& position, float& targetObservationDistance) override;
    bool FindGround(Vec3& position) override;

    /// Gives one marked object of the model its part. Kinds add theirs and leave the rest to their base.
    virtual void InstallComponent(Data::VehicleModelData& modelData, const Data::TransformComponentData& component);
    virtual void SetupExhaust(SceneObject& /*exhaust*/) {}
    virtual void OnUpdateMainThread() {}
    virtual void OnDetailLevelChanged() {}
    virtual void OnHandlingsUpdate() {}
    virtual void OnDriverChanged() {}

    virtual void SendUnoccupiedSyncData();
    virtual void UpdateNetworkRotation();
    /// False, with nothing changed, for a target that is not finite.
    bool Follow(const NetworkTarget& target);
    static void SendSyncPacket(const Network::PacketData& packet);

    /// A boat makes its own when it starts.
    Handle<Physics::Buoyancy::Buoyancy> m_Buoyancy;
    Vehicles::TransformCache m_TransformCache;
    float m_DistanceToCamera = 0.0f;
    /// 0 near the camera, up to 3.
    int m_DetailLevel = 0;
    /// Whether another client's reports move the vehicle while nobody drives it.
    bool m_IsNetworkUpdatedRemote = false;

private:
    /// Held as the entity that it is.
    struct Occupant {
        Handle<Entity> Player;
        Subscription CharacterDestroyed;
    };

    void SetupAnimationGroup();
    void InstallComponents(Data::VehicleModelData& modelData);
    void InstallDoor(const Data::TransformComponentData& component);
    void InstallSeat(const Data::TransformComponentData& component);
    void MirrorSeat(VehicleSeat& seat);
    void LinkDoors();
    bool SetupHandlings();
    void SetupPhysicMaterial() const;
    void SetupVehicleBuoyancy();

    bool IsNearestToLocalPlayer() const;
    void UpdateNetworkPosition(float age);

    Handle<RigidBody> m_Body;
    Handle<Data::VehicleModelData> m_ModelData;
    CommonVehicleHandling m_Handling;
    Vec3 m_Velocity;
    float m_StartDisplacement = 0.0f;
    float m_StartMaxAngularVelocity = 0.0f;
    bool m_HasOppositeSeat = false;
    bool m_IsDetailLevelChanged = false;

    std::unique_ptr<VehiclePaint> m_Paint;
    std::unique_ptr<VehicleWindows> m_Windows;
    std::unique_ptr<VehicleMods> m_Mods;

    std::vector<Occupant> m_PlayersInside;
    Handle<Entity> m_Driver;
    std::vector<Handle<Component>> m_InputComponents;

    NetworkTarget m_NetworkTarget;
    /// The last one sent or received.
    Network::UnoccupiedSyncData m_LastSyncData;
    /// Real seconds.
    double m_LastSendSyncTick = 0.0;
    double m_LastReceiveSyncTick = -std::numeric_limits<double>::infinity();
};

} // namespace Quarro::Vehicles::Controllers
