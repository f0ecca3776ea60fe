/*
 * Turns a ped definition into a live character and takes it down again. Spawning runs as a
 * coroutine: it loads the template and the walk style, instantiates the model below the actor's
 * object and adds the controller that moves it. Requests such as animations or walking may come
 * earlier, so they wait in `m_Requests` until the controller has started, and are dropped if it
 * does not. `OnDisable` stops whatever still waits before it removes the parts, and leaves the
 * actor itself in place if it can respawn.
 */
#include "client/players/Actor.h"

#include "client/core/Game.h"
#include "client/interface/tags/ActorTags.h"
#include "client/interface/ui/UI.h"
#include "client/network/NetworkClient.h"
#include "client/network/protocol/Orvel.h"
#include "client/network/protocol/WireSpace.h"
#include "client/players/Player.h"
#include "client/players/abilities/AnimationPlayback.h"
#include "client/players/abilities/MoveToPoint.h"
#include "client/players/abilities/SimpleMoveToPoint.h"
#include "client/players/abilities/drive/Drive.h"
#include "client/players/movement/KinematicCharacterMovement.h"
#include "client/players/rig/ModelSwap.h"
#include "client/players/rig/RootMotionRedirect.h"
#include "client/players/rig/ThirdPersonCharacter.h"
#include "client/world/clips/WalkStyle.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/definitions/PedDefinition.h"
#include "engine/animation/AnimationMixer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <ranges>

namespace Quarro::Entities {
namespace {

using Definitions::DefinitionDatabase;
using Definitions::PedDefinition;

// How long a request waits for the character to start before it is dropped.
constexpr double SpawnPatienceSeconds = 10.0;
// The ray for the ground starts at this height and is twice as long, so it covers 1000 down to
// -1000.
constexpr float GroundSearchHeight = 1000.0f;

/// A clip that is missing has been logged, and costs the ped that one way of moving.
Task<AnimationGroupLease> LoadWalkStyle(const PedDefinition* modelInfo)
{
    AnimationGroupLease lease;
    try {
        co_await lease.Load(*modelInfo->WalkStyle);
    } catch (const AssetError&) {
        Log::Warning("The walk style of the ped {} is incomplete", modelInfo->Name);
    }
    co_return lease;
}

} // namespace

void Actor::SetHealth(float health)
{
    m_Health = health;
    TellTags();
    OnHealthChanged();
}

// Lowering the maximum pulls health down with it, raising it heals nobody: health 100 becomes 50
// under a maximum of 50, and stays 50 when the maximum returns to 100.
void Actor::SetMaxHealth(float maxHealth)
{
    m_MaxHealth = maxHealth;
    m_Health = std::min(m_Health, maxHealth);
    TellTags();
    OnHealthChanged();
}

void Actor::SetArmour(float armour)
{
    m_Armour = armour;
    TellTags();
}

ActorTags* Actor::Tags() const
{
    return m_Tags.Get();
}

// The wish is remembered, so a tag that `AddTags` creates later starts out with it.
void Actor::SetTagsVisible(bool visible)
{
    m_IsTagsVisible = visible;
    if (m_Tags)
        m_Tags->SetVisible(visible);
}

// Does nothing without a UI. The new tag has its visibility and bars before `OnTagsAdded` sees it.
void Actor::AddTags()
{
    // A load that was given up may have left its tag behind.
    if (m_Tags || !UI::Find())
        return;
    m_Tags = &Object().AddComponent<ActorTags>();
    m_Tags->SetVisible(m_IsTagsVisible);
    TellTags();
    OnTagsAdded(*m_Tags);
}

// The member is emptied first, so nothing reaches the tag through it while it is being destroyed.
void Actor::RemoveTags()
{
    if (ActorTags* tags = std::exchange(m_Tags, nullptr).Get())
        tags->Destroy();
}

// May be called at any time. Until there is a controller the head is null, which is why
// `BuildCharacter` calls this again once it has one.
void Actor::TellTags()
{
    if (!m_Tags)
        return;
    m_Tags->SetBars(m_Health, m_Armour);
    m_Tags->SetHead(m_Controller ? m_Controller->BoneTransform(Bone::Head) : nullptr);
}

Character* Actor::Controller() const
{
    return m_Controller.Get();
}

SceneObject* Actor::Ped() const
{
    return m_Ped.Get();
}

// Returns null for an unknown skin, and the callers then leave the actor as it is.
const PedDefinition* Actor::GetDefinition(int skin)
{
    const auto* definition = DefinitionDatabase::Get<PedDefinition>(skin);
    if (!definition)
        Log::Warning("Attempt create actor with in invalid model: {0}", skin);
    return definition;
}

void Actor::Spawn(int skin)
{
    if (const PedDefinition* modelInfo = GetDefinition(skin))
        m_Requests.Start(LoadModel(modelInfo, false));
}

void Actor::Spawn(int skin, Vec3 position, float rotation)
{
    if (const PedDefinition* modelInfo = GetDefinition(skin))
        Spawn(*modelInfo, position, rotation, false, false);
}

void Actor::Spawn(const PedDefinition& modelInfo, Vec3 position, float rotation, bool findHeight, bool customMovement)
{
    m_Requests.Start(PlaceAndLoad(&modelInfo, position, rotation, findHeight, customMovement));
}

// The actor is placed before loading begins, so the model appears where it belongs. The definition
// is passed as a pointer and must outlive the coroutine.
Routine Actor::PlaceAndLoad(const PedDefinition* modelInfo, Vec3 position, float rotation, bool findHeight,
                            bool customMovement)
{
    co_await SetPosition(position, findHeight);
    Object().SetEulerAngles({0.0f, rotation, 0.0f});
    co_await LoadModel(modelInfo, customMovement);
}

// Does nothing for an actor that already counts as spawned. The members are filled only after both
// loads are done and the model has passed its check.
Routine Actor::LoadModel(const PedDefinition* modelInfo, bool customMovement)
{
    if (IsSpawned())
        co_return;

    // Started before the waits below, so the template loads while they last.
    m_AssetHandleInLoading = Assets::Load<Template>(modelInfo->PrefabAssetPath);
    // After a quick respawn the components of the last life may still be on the object. New ones
    // are added only when those are gone.
    co_await Wait::Until([this] { return !IsBeingDestroyed(); });
    OnActorSpawned();
    AddTags();

    AnimationGroupLease walkStyle = co_await LoadWalkStyle(modelInfo);
    const std::shared_ptr<Template> model = co_await m_AssetHandleInLoading.Loaded();
    // Emptied whether or not the model is usable, so the actor no longer has a load under way.
    AssetHandle<Template> handle = std::exchange(m_AssetHandleInLoading, {});
    if (!model || !model->HasChild("Root")) {
        Game::SendWarning("Root was not found for the ped {0} model", modelInfo->Name);
        RemoveTags();
        co_return;
    }

    m_AssetHandle = std::move(handle);
    m_WalkStyle = std::move(walkStyle);
    BuildCharacter(*model, *modelInfo, customMovement);
}

// Needs an actor without a character. The ped becomes a child of the actor's object, while the
// mixer and the controller sit on that object itself and drive the ped's animator from there.
void Actor::BuildCharacter(const Template& model, const PedDefinition& modelInfo, bool customMovement)
{
    SceneObject& ped = model.Instantiate(&Object());
    ped.SetLocalPose({}, {});
    m_Ped = &ped;

    Object().AddComponent<AnimationMixer>(ped.GetComponent<Animator>());
    ped.AddComponent<RootMotionRedirect>();

    auto& character = Object().AddComponent<ThirdPersonCharacter>(modelInfo);
    // The rig dismisses a remote player whose model lacks a bone.
    if (character.IsDestroyed())
        return;

    // Set only now, so a character that was dismissed never becomes the controller and waiting
    // requests do not reach it.
    m_Controller = &character;
    character.SimpleMovement = customMovement;
    character.Setup();
    // A freeze or a health value set during loading found no mover and no head to go to, so both
    // are passed on here.
    TellMoverOfFreeze();
    TellTags();
    OnCharacterStarted();
}

// The last change wins: a newer one stops a load still under way, while an unknown id leaves it
// running. `m_ModelChange` is a group of its own because stopping `m_Requests` here would stop the
// very routine that runs this.
void Actor::SetModelIndex(int id)
{
    m_Requests.Start(WhenStarted([this, id](Character&) {
        if (const auto* modelInfo = DefinitionDatabase::Get<PedDefinition>(id)) {
            m_ModelChange.StopAll();
            m_ModelChange.Start(ChangeModel(modelInfo));
        }
    }));
}

// The old model stays in use until both the new template and its walk style are there. A template
// that fails to load changes nothing.
Routine Actor::ChangeModel(const PedDefinition* modelInfo)
{
    AssetHandle<Template> handle = Assets::Load<Template>(modelInfo->PrefabAssetPath);
    const std::shared_ptr<Template> model = co_await handle.Loaded();
    if (!model)
        co_return;

    AnimationGroupLease walkStyle = co_await LoadWalkStyle(modelInfo);

    // No wait comes between these steps, so nobody sees them half done. The old template's handle
    // is replaced only after the ped has taken on the new model.
    SwapModel(*m_Ped, *model);
    m_AssetHandle = std::move(handle);
    m_WalkStyle = std::move(walkStyle);
    m_Controller->SetModelInfo(*modelInfo);
    m_Controller->OnModelChanged.Raise();
}

// The running animation ends in every case. A time of 1 still starts a new one if it loops or
// freezes.
void Actor::ApplyAnimation(AnimationPlaybackParams playbackParams)
{
    m_Requests.Start(WhenStarted([params = std::move(playbackParams)](Character& character) {
        character.StopAbility<AnimationPlayback>();

        // Servers end an animation by asking for one that lasts a single millisecond.
        if (params.Loop || params.Time != 1 || params.Freeze) {
            character.GetAbility<AnimationPlayback>()->Params = params;
            character.StartAbility<AnimationPlayback>();
        }
    }));
}

// Also breaks off getting into a vehicle, but leaves alone somebody who already sits in one.
void Actor::ClearAnimations()
{
    m_Requests.Start(WhenStarted([](Character& character) {
        character.StopAbility<AnimationPlayback>();
        if (Drive* drive = character.GetAbility<Drive>(); drive && drive->IsGettingIn())
            drive->StopAbility();
    }));
}

// A target or speed that is not finite is dropped here, before anything is queued.
void Actor::MoveToPoint(Vec3 position, float speed, bool findHeight, float findHeightOffset)
{
    if (!Math::IsFinite(position) || !Math::IsFinite(speed) || !Math::IsFinite(findHeightOffset))
        return;

    m_Requests.Start(WhenStarted([=](Character& character) {
        // The kind of movement was chosen at spawn and decides which of the two abilities walks.
        // The name needs its namespace because this method hides the class.
        if (character.SimpleMovement)
            character.GetAbility<SimpleMoveToPoint>()->SetTarget(position, speed, findHeight, findHeightOffset);
        else
            character.GetAbility<Quarro::MoveToPoint>()->SetTarget(position, speed, findHeight, findHeightOffset);
    }));
}

// Stops both abilities, so it need not ask which kind of movement the character has.
void Actor::StopMoving()
{
    m_Requests.Start(WhenStarted([](Character& character) {
        character.StopAbility<SimpleMoveToPoint>();
        character.StopAbility<Quarro::MoveToPoint>();
    }));
}

bool Actor::IsStarted() const
{
    return m_Controller && m_Controller->Started();
}

// True as long as one component on the object is marked as destroyed but not yet gone.
bool Actor::IsBeingDestroyed() const
{
    return std::ranges::any_of(Object().GetComponents<Component>(), &Component::IsDestroyed);
}

// Ends when the character has started, when the actor is not spawned, or after ten seconds: a wait
// begun at 42 gives up at 52. The state is asked again at the end, since the wait does not tell
// which of these ended it.
Task<bool> Actor::WaitForSpawn()
{
    const double deadline = Time::Now() + SpawnPatienceSeconds;
    co_await Wait::Until([this, deadline] { return IsStarted() || !IsSpawned() || Time::Now() >= deadline; });
    co_return IsStarted();
}

// The request is taken by value because it may run long after the caller has returned. What it
// captures must last as long, so captures should be copies.
Routine Actor::WhenStarted(std::function<void(Character&)> request)
{
    if (co_await WaitForSpawn())
        request(*m_Controller);
}

// Unlike the requests above this does not wait: without a controller the angle is dropped. A
// mover, if there is one, gets the rotation instead of the body.
void Actor::SetRotation(float angle)
{
    if (!m_Controller || !Math::IsFinite(angle))
        return;

    const Quat rotation = Math::FromEuler(0.0f, angle, 0.0f);
    if (ICharacterMovement* mover = m_Controller->Movement())
        mover->SetRotation(rotation);
    else
        m_Controller->Body().SetRotation(rotation);
}

// Empty when there is no mover, which `Velocity` turns into zero; callers that must tell this from
// standing still need this one.
std::optional<Vec3> Actor::MoverVelocity() const
{
    const ICharacterMovement* mover = m_Controller ? m_Controller->Movement() : nullptr;
    return mover ? std::optional(mover->Velocity()) : std::nullopt;
}

Vec3 Actor::Velocity() const
{
    return MoverVelocity().value_or(Vec3());
}

// The base class goes first, because the mover is told what `IsFreezed` says afterwards.
void Actor::ToggleFreeze(std::string_view type, bool status, bool accumulated)
{
    Entity::ToggleFreeze(type, status, accumulated);
    TellMoverOfFreeze();
}

// Only the kinematic mover has this flag. The cast gives null for any other mover and for none,
// and nothing happens then.
void Actor::TellMoverOfFreeze()
{
    if (auto* mover = m_Controller ? dynamic_cast<KinematicCharacterMovement*>(m_Controller->Movement()) : nullptr)
        mover->IsFreezed = IsFreezed();
}

// Searches from the top and ignores the height passed in, so the highest surface wins: with a
// bridge at 30 over a road at 10 the result is 30. Without a hit the position is unchanged.
bool Actor::FindGround(Vec3& position)
{
    // Water, pickups and hit boxes are triggers and bear nobody, and the actor's own capsule is nothing to stand on.
    const Physics::Filter solidGround{
        .Layers = LayerMask::All(), .HitTriggers = false, .Accept = [this](const Collider& collider) {
            return !collider.Object().IsUnder(Object());
        }};
    const std::optional<RayHit> ground = Physics::CastRay({position.x, GroundSearchHeight, position.z}, Axis::Down,
                                                          2.0f * GroundSearchHeight, solidGround);
    if (ground)
        position = ground->Point;
    return ground.has_value();
}

// Reports hits by the local player and does nothing for others. Health is not lowered here.
void Actor::Damage(Players::Player* fromPlayer, Collider* /*collider*/)
{
    if (fromPlayer && fromPlayer->IsLocal()) {
        const int weaponID = fromPlayer->WeaponID();
        SendTakeDamageEvent(Network::Orvel::WeaponDamage(weaponID), weaponID, ReportedBodyPart);
    }
}

// Does nothing for ids below `FirstNpcID`. On the wire NPCs count from 0, so `FirstNpcID` + 5 is
// sent as 5.
void Actor::SendTakeDamageEvent(float damage, int weaponID, int bodyPart) const
{
    using namespace Network;
    if (m_ID < FirstNpcID)
        return;

    PacketData data = PacketData::Create();
    data.Write(std::int32_t{m_ID - FirstNpcID});
    data.Write(damage);
    data.Write(weaponID);
    data.Write(static_cast<std::uint8_t>(bodyPart));
    // The protocol's position of a person lies `PedHeight` above the object's own, and
    // `WriteVector3` does not add that.
    data.WriteVector3(Object().Position() + Axis::Up * WireSpace::PedHeight);
    NetworkClient::Get().SendRPC(RPC_Type::NPC_TakeDamage, data, PacketPriority::HIGH_PRIORITY,
                                 PacketReliability::RELIABLE_ORDERED);
}

// The routines are stopped before the handle they may be waiting on is released.
void Actor::CancelLoading()
{
    m_Requests.StopAll();
    m_ModelChange.StopAll();
    m_AssetHandleInLoading.Release();
}

// Listeners are told first, while the controller and the ped still exist. Loading is stopped next,
// so no routine resumes on an actor that is half taken down.
void Actor::OnDisable()
{
    OnCharacterDestroyed.Raise(*this);
    CancelLoading();
    m_AssetHandle.Release();
    m_WalkStyle.Release();

    RemoveTags();
    DestroyOtherComponents();
    m_Controller.Reset();
    if (SceneObject* ped = std::exchange(m_Ped, nullptr).Get()) {
        // Hidden at once, without waiting for the destruction to take effect.
        ped->SetActive(false);
        ped->Destroy();
    }
    // An actor that can respawn keeps this component, and a later spawn builds a new character on
    // it.
    if (!CanRespawn())
        Destroy();
}

// Goes backwards through a list taken beforehand, so components added later, which may rely on
// earlier ones, go first.
void Actor::DestroyOtherComponents()
{
    const std::vector<Component*> components = Object().GetComponents<Component>();
    for (Component* component : std::views::reverse(components)) {
        if (component == this)
            continue;
        // Switched off as well, or a spawn in this same frame would bring them back to life.
        component->SetEnabled(false);
        component->Destroy();
    }
}

} // namespace Quarro::Entities
