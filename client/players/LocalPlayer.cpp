/*
 * Runs the controlled player through spawning, input, HUD updates, damage and death. A spawn
 * request activates the object, waits for its position to be set, reports to the server and then
 * loads a model if there is none. Physics steps send sync records, while frames feed the movement
 * axes to the rig and the position to the page. A reset deactivates the object and voids a spawn
 * that is still waiting.
 */
#include "client/players/LocalPlayer.h"

#include "client/core/input/DeviceInput.h"
#include "client/core/input/MainControls.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/interface/camera/MainCamera.h"
#include "client/network/NetworkClient.h"
#include "client/network/protocol/Orvel.h"
#include "client/players/abilities/AnimationPlayback.h"
#include "client/players/abilities/Death.h"
#include "client/players/abilities/drive/Drive.h"
#include "client/players/rig/Character.h"
#include "client/vehicles/BaseVehicle.h"
#include "client/world/ambience/Lighting.h"
#include "client/world/streaming/WorldStream.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro::Players {
namespace {

using namespace Network;

constexpr float SpawnHealth = 100.0f;
constexpr float NearestVehicleSeconds = 0.25f;

struct PageKey {
    std::string_view Name;
    PadKeys Key;
};

// Looked up by page name, and the first match wins, so a name may stand here only once. Several
// names may share a key, as AnalogLeft and Numpad4 do.
constexpr PageKey PageKeys[] = {
    {"Action", PadKeys::KEY_ACTION},
    {"Fire", PadKeys::KEY_FIRE},
    {"F", PadKeys::KEY_SECONDARY_ATTACK},
    {"Handbrake", PadKeys::KEY_HANDBRAKE},
    {"2", PadKeys::KEY_SUBMISSION},
    {"Alt", PadKeys::KEY_WALK},
    {"AnalogUp", PadKeys::KEY_ANALOG_UP},
    {"AnalogLeft", PadKeys::KEY_ANALOG_LEFT},
    {"Numpad4", PadKeys::KEY_ANALOG_LEFT},
    {"Numpad6", PadKeys::KEY_ANALOG_RIGHT},
    {"Y", PadKeys::KEY_YES},
    {"N", PadKeys::KEY_NO},
    {"H", PadKeys::KEY_CTRL_BACK},
};

void ShowOnHud(std::string_view field, float value)
{
    // The field goes into the script as it stands, so it has to be a property name that the page's
    // Hud info knows, such as "armour".
    WebViewSystem::ExecuteJavaScript(fmt::format("interface('Hud').info.{} = {}", field, Text::FromFloat(value)));
}

void SendRPC(RPC_Type id, const PacketData& data, PacketReliability reliability)
{
    NetworkClient::Get().SendRPC(id, data, PacketPriority::HIGH_PRIORITY, reliability);
}

} // namespace

void LocalPlayer::OnCreate()
{
    Player::OnCreate();
    // The server may send the camera back to the player before he has first spawned.
    if (MainCamera* camera = MainCamera::Find())
        m_CameraReturn = camera->OnBackToTarget.Subscribe([this] { FollowWithCamera(); });
    Object().SetActive(false);
}

void LocalPlayer::OnStart()
{
    m_Subscriptions.push_back(
        WebViewSystem::OnReceiveKeyEvent.Subscribe([this](const std::string& keyName) { OnReceiveKeyEvent(keyName); }));
    m_Subscriptions.push_back(
        Items().OnWeaponsChanged.Subscribe([this](std::uint8_t slot) { OnWeaponsChanged(slot); }));
    m_NearestVehicleTimer.emplace(NearestVehicleSeconds, [this] { UpdateNearestVehicles(); });
}

void LocalPlayer::OnFixedUpdate()
{
    SendSyncData(false);
}

void LocalPlayer::OnUpdate()
{
    if (!Controller())
        return;

    MainControls& controls = MainControls::Get();
    Controller()->SetMovementInput(controls.Main().MoveX().ReadFloat(), controls.OnFoot().MoveY().ReadFloat());

    const Vec3 position = Object().Position();
    // Height is y in the engine but goes third to the page: (10, 2, 30) arrives as 10, 30, 2.
    WebViewSystem::TriggerEvent("UpdatePlayerPosition", position.x, position.z, position.y, m_Interior);
}

void LocalPlayer::OnDestroy()
{
    Player::OnDestroy();
    WorldStream::RemoveTarget(Object());
}

void LocalPlayer::SetID(std::uint16_t id)
{
    Player::SetID(id);
    ShowOnHud("id", id);
}

void LocalPlayer::SetHealth(float health)
{
    Player::SetHealth(health);
    ShowOnHud("health", health);
}

void LocalPlayer::SetArmour(float armour)
{
    Player::SetArmour(armour);
    ShowOnHud("armour", armour);
}

void LocalPlayer::UpdateWeapon()
{
    Player::UpdateWeapon();
    ShowOnHud("weapon", WeaponID());
}

void LocalPlayer::RequestSpawn()
{
    if (m_SpawnInfo)
        Start(SpawnAtSpawnPoint());
}

Routine LocalPlayer::SpawnAtSpawnPoint()
{
    Object().SetActive(true);
    SetHealth(SpawnHealth);
    MainCamera::Get().SetMode(CameraMode::None);
    WorldStream::AddTarget(Object(), 0.0f, true);

    // Taken before the wait, to be compared after it. If the count goes from 2 to 3 meanwhile, the
    // connection that asked for this spawn has gone, and the routine ends before it reports
    // anything or loads a model.
    const unsigned despawnsBefore = m_Despawns;
    co_await SetPosition(m_SpawnInfo->Position, false);
    if (m_Despawns != despawnsBefore)
        co_return;

    SendRPC(RPC_Type::Spawn, PacketData::Create(), PacketReliability::RELIABLE_SEQUENCED);
    ToggleFreeze(ServerFreeze, false, true);
    // A player who still has a rig keeps it with its present looks, and only a running animation
    // is stopped. Without a rig, a model is loaded unless a load is already under way; that load
    // then supplies the body.
    if (Character* character = Controller())
        character->StopAbility<AnimationPlayback>();
    else if (!IsSpawned())
        Spawn(m_SpawnInfo->Skin);
}

void LocalPlayer::ToggleSpectating(bool toggle)
{
    // Only the step from spectating to not spectating spawns; a repeated false does nothing more.
    if (m_IsSpectating && !toggle)
        RequestSpawn();
    m_IsSpectating = toggle;
}

void LocalPlayer::Despawn()
{
    // A count, not a flag: a later spawn cannot set it back and so revive an older one that is
    // still waiting.
    ++m_Despawns;
    // Cleared directly, because ToggleSpectating(false) would request a spawn.
    m_IsSpectating = false;
    AbandonTeleports();
    ClearAttachedObjects();
    Object().SetActive(false);
}

void LocalPlayer::SetInterior(std::uint8_t id)
{
    // Kept for the page as well, which gets it with each position update.
    m_Interior = id;

    PacketData data = PacketData::Create();
    data.Write(id);
    SendRPC(RPC_Type::OnInteriorChanged, data, PacketReliability::RELIABLE);
    Lighting::SetInterior(id);
}

void LocalPlayer::SendEnterVehicleNotification(std::uint16_t vehicleID, bool isPassenger)
{
    PacketData data = PacketData::Create();
    data.Write(vehicleID);
    data.Write(static_cast<std::uint8_t>(isPassenger));
    SendRPC(RPC_Type::EnterVehicle, data, PacketReliability::RELIABLE_SEQUENCED);
}

void LocalPlayer::SendExitVehicleNotification() const
{
    PacketData data = PacketData::Create();
    // Reads the id from the current vehicle, so this has to be called while the player still has
    // one.
    data.Write(Vehicle()->ID);
    SendRPC(RPC_Type::ExitVehicle, data, PacketReliability::RELIABLE_SEQUENCED);
}

void LocalPlayer::UpdateNearestVehicles()
{
    const bool isNear = Pools::Vehicles().GetNearest(Object().Position(), Drive::MaxDistanceToVehicle) != nullptr;
    // The exchange stores the new answer and returns the old one, so the page is told only of
    // changes. From the initial false, the answers near, near, away run the script on the first
    // and the third.
    if (std::exchange(m_HasNearestVehicle, isNear) != isNear)
        WebViewSystem::ExecuteJavaScript(fmt::format("interface('Hud').hasNearestVehicle = {}", isNear));
}

bool LocalPlayer::AllowedRecentering() const
{
    // At zero or below on the movement axis the answer is no, without asking the base class.
    return MainControls::Get().OnFoot().MoveY().ReadFloat() > 0.0f && Player::AllowedRecentering();
}

void LocalPlayer::SetJumpIgnored(bool ignored)
{
    if (Character* const character = Controller())
        character->IgnoreJump = ignored;
}

bool LocalPlayer::IsNeedLoadCollision(const Vec3& /*position*/, float& targetObservationDistance)
{
    targetObservationDistance = 0.0f;
    return true;
}

void LocalPlayer::OnCharacterStarted()
{
    Player::OnCharacterStarted();
    DeviceInput::Get().Enable();
    // Ends the camera mode None that the spawn set while there was no body to look at.
    MainCamera::Get().SetTarget(*this, CameraMode::Ped);
}

void LocalPlayer::FollowWithCamera()
{
    MainCamera& camera = MainCamera::Get();
    if (InVehicle())
        camera.SetTarget(*Vehicle(), CameraMode::Vehicle);
    else
        camera.SetTarget(*this, CameraMode::Ped);
}

void LocalPlayer::OnReceiveKeyEvent(const std::string& keyName)
{
    // The key stays set until the next sync record takes it and resets the keys. Unknown names,
    // presses without a rig and "2" outside a vehicle are ignored.
    const PageKey* key = std::ranges::find(PageKeys, keyName, &PageKey::Name);
    if (Controller() && key != std::end(PageKeys) && (key->Key != PadKeys::KEY_SUBMISSION || InVehicle()))
        Controller()->Keys[key->Key] = true;
}

void LocalPlayer::OnHealthChanged()
{
    // Anything below 1 counts as death, not just zero: 0.5 is dead, 1.0 is alive. The notice goes
    // out even without a rig; only the death ability needs one.
    if (Health() < 1.0f) {
        SendDeathNotification();
        if (Character* character = Controller())
            character->StartAbility<Death>();
    }
}

void LocalPlayer::SendDeathNotification() const
{
    PacketData data = PacketData::Create();
    data.Write(m_LastDamageType);
    data.Write(m_LastDamagePlayerID);
    SendRPC(RPC_Type::Death, data, PacketReliability::RELIABLE_ORDERED);
}

void LocalPlayer::Damage(Player* fromPlayer, Collider* collider)
{
    Player::Damage(fromPlayer, collider);
    // The reported damage depends on the shooter's weapon alone, not on the collider. With no
    // shooter, no report is sent from here.
    if (fromPlayer) {
        const int weaponID = fromPlayer->WeaponID();
        SendGiveTakeDamageEvent(true, fromPlayer->ID(), Orvel::WeaponDamage(weaponID), weaponID, ReportedBodyPart);
    }
}

void LocalPlayer::SendGiveTakeDamageEvent(bool isTakeDamage, std::uint16_t hitID, float damage, int weaponID,
                                          int bodyPart)
{
    PacketData data = PacketData::Create();
    data.Write(isTakeDamage);
    data.Write(hitID);
    data.Write(damage);
    data.Write(weaponID);
    data.Write(bodyPart);
    SendRPC(RPC_Type::PlayerGiveTakeDamage, data, PacketReliability::RELIABLE_ORDERED);
}

} // namespace Quarro::Players
