#pragma once

#include "client/interface/map/IRadarPed.h"
#include "client/network/protocol/AnimationPlaybackParams.h"
#include "client/world/Entity.h"
#include "client/world/clips/AnimationGroupLease.h"
#include "engine/assets/AssetHandle.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Quarro {
class ActorTags;
class Character;
class Collider;
class Template;
} // namespace Quarro

namespace Quarro::Definitions {
class PedDefinition;
}

namespace Quarro::Players {
class Player;
}

namespace Quarro::Entities {

/// A pedestrian: it loads a ped model and builds the character rig on it. Plain actors are the server's actors and
/// NPCs. Deactivating its object takes the model and the rig away, and ends whatever was waiting for them. Main thread
/// only.
class Actor : public Entity, public IRadarPed {
public:
    /// An NPC's actor id is its NPC id plus this.
    static constexpr int FirstNpcID = 1000;

    /// Raised when the object is deactivated or destroyed, while the model is still there.
    Event<Actor&> OnCharacterDestroyed;

    std::uint16_t ID() const { return m_ID; }
    virtual void SetID(std::uint16_t id) { m_ID = id; }

    float Health() const { return m_Health; }
    float MaxHealth() const { return m_MaxHealth; }
    float Armour() const { return m_Armour; }
    virtual void SetHealth(float health);
    /// Also lowers the health to it.
    void SetMaxHealth(float maxHealth);
    virtual void SetArmour(float armour);

    /// Null until a spawn begins to load, and in a game without a `UI` layer.
    ActorTags* Tags() const;
    bool IsTagsVisible() const { return m_IsTagsVisible; }
    void SetTagsVisible(bool visible);

    /// The rig and the model; both null until a spawn has loaded.
    Character* Controller() const;
    SceneObject* Ped() const;
    bool IsCharacterStarted() const { return static_cast<bool>(m_Controller); }
    std::optional<Vec3> MoverVelocity() const override;

    // Each of these returns at once and goes on by itself. An actor that has a model, or is loading one, keeps it.

    void Spawn(int skin);
    void Spawn(int skin, Vec3 position, float rotation);
    /// With `customMovement` the rig has no mover and walks through whatever is in its way.
    void Spawn(const Definitions::PedDefinition& modelInfo, Vec3 position, float rotation, bool findHeight,
               bool customMovement);

    /// Warns and gives null for a skin that is no ped.
    static const Definitions::PedDefinition* GetDefinition(int skin);

    // Requests that need the rig. They wait up to 10 s for a spawn that is under way, and are dropped otherwise.

    /// Puts another ped's looks on the same skeleton. Of overlapping changes the last wins.
    void SetModelIndex(int id);
    void ApplyAnimation(AnimationPlaybackParams playbackParams);
    void ClearAnimations();
    void MoveToPoint(Vec3 position, float speed, bool findHeight, float findHeightOffset);
    void StopMoving();

    /// Faces a yaw, in degrees. Nothing happens without a rig.
    void SetRotation(float angle);

    /// A hit on `collider`. The local player's hits on an NPC are reported to the server.
    virtual void Damage(Players::Player* fromPlayer, Collider* collider);

    bool IsPedestrian() const override { return true; }
    Vec3 Velocity() const override;
    void ToggleFreeze(std::string_view type, bool status, bool accumulated) override;

    void OnCreate() override { OnAwake(); }
    void OnDisable() override;

protected:
    /// Every hit is reported as one on the torso.
    static constexpr int ReportedBodyPart = 3;

    /// The first solid surface straight below from high above, on any layer, that is not the actor's own.
    bool FindGround(Vec3& position) override;

    virtual void OnAwake() {}
    /// A spawn has begun to load its model.
    virtual void OnActorSpawned() {}
    virtual void OnCharacterStarted() {}
    virtual void OnHealthChanged() {}
    /// The tag has just been added, and shows what every actor's does.
    virtual void OnTagsAdded(ActorTags& /*tags*/) {}
    /// Whether this component outlasts a deactivation, to be spawned again.
    virtual bool CanRespawn() const { return false; }

    /// A model is in use or loading.
    bool IsSpawned() const { return m_AssetHandle.IsValid() || m_AssetHandleInLoading.IsValid(); }
    /// Gives up a spawn or a change of model that is under way, and the requests that wait for it.
    void CancelLoading();

private:
    Routine PlaceAndLoad(const Definitions::PedDefinition* modelInfo, Vec3 position, float rotation, bool findHeight,
                         bool customMovement);
    Routine LoadModel(const Definitions::PedDefinition* modelInfo, bool customMovement);
    void BuildCharacter(const Template& model, const Definitions::PedDefinition& modelInfo, bool customMovement);
    Routine ChangeModel(const Definitions::PedDefinition* modelInfo);

    bool IsStarted() const;
    bool IsBeingDestroyed() const;
    Task<bool> WaitForSpawn();
    Routine WhenStarted(std::function<void(Character&)> request);

    void AddTags();
    void RemoveTags();
    /// Health, armour and where the head is.
    void TellTags();
    void TellMoverOfFreeze();
    void DestroyOtherComponents();
    void SendTakeDamageEvent(float damage, int weaponID, int bodyPart) const;

    std::uint16_t m_ID = 0;
    Handle<SceneObject> m_Ped;
    Handle<Character> m_Controller;
    Handle<ActorTags> m_Tags;
    bool m_IsTagsVisible = false;
    float m_Health = 0.0f;
    float m_MaxHealth = 100.0f;
    float m_Armour = 0.0f;
    AssetHandle<Template> m_AssetHandle;
    AssetHandle<Template> m_AssetHandleInLoading;
    AnimationGroupLease m_WalkStyle;
    RoutineScope m_Requests;
    RoutineScope m_ModelChange;
};

} // namespace Quarro::Entities
