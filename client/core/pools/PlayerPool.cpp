/*
 * Keeps the remote players as pool items and the local player beside them, and answers lookups,
 * scores and distance queries. Since the local player is not an item, `Get` checks for him first,
 * removals pass him by and the online count adds one for him. Creating and removing a remote
 * player both send the new count to the page.
 */
#include "client/core/pools/PlayerPool.h"

#include "client/core/page/WebViewSystem.h"
#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Global::Pooling {

using Players::RemotePlayer;

namespace {

PlayerScore ScoreOf(const Players::Player& player)
{
    return {.ID = player.ID(), .Name = player.Object().Name(), .Score = player.Score, .Ping = player.Ping};
}

} // namespace

// `m_PlayersTransform` has to be made first, because `CreateObject` puts the local player's object
// under it. The order of declaration in the class ensures that.
PlayerPool::PlayerPool()
    : m_PlayersTransform(&SceneObject::Create("Players")),
      m_LocalPlayer(&CreateObject("LocalPlayer").AddComponent<Players::LocalPlayer>())
{}

Players::LocalPlayer& PlayerPool::LocalPlayer() const
{
    return *m_LocalPlayer;
}

Players::LocalPlayer* PlayerPool::FindLocalPlayer() const
{
    return m_LocalPlayer.Get();
}

SceneObject& PlayerPool::LocalPlayerObject() const
{
    return LocalPlayer().Object();
}

Entity* PlayerPool::FindLocalEntity() const
{
    return FindLocalPlayer();
}

ILocalPlayer& PlayerPool::Local() const
{
    return LocalPlayer();
}

ILocalPlayer* PlayerPool::FindLocal() const
{
    return FindLocalPlayer();
}

Vehicles::IVehicleOccupant& PlayerPool::LocalOccupant() const
{
    return LocalPlayer();
}

SceneObject& PlayerPool::PlayersTransform() const
{
    return *m_PlayersTransform;
}

SceneObject& PlayerPool::CreateObject(std::string name) const
{
    SceneObject& object = SceneObject::Create(std::move(name), &PlayersTransform());
    object.SetLayer(Layer::Ped);
    return object;
}

void PlayerPool::Create(std::uint16_t id, std::string name)
{
    auto& player = CreateObject(std::move(name)).AddComponent<RemotePlayer>();
    player.SetID(id);
    player.Object().SetActive(false);
    Register(id, &player);
    // Follows `Register`, so that the newcomer is counted. If the id was taken, `Register` has
    // already removed the old player, which sent a count of its own.
    UpdateOnline();
}

Players::Player* PlayerPool::Get(int id) const
{
    // 65541 finds the player with id 5, and -1 looks for 65535.
    const auto shortID = static_cast<std::uint16_t>(id);
    if (m_LocalPlayer && shortID == m_LocalPlayer->ID())
        return m_LocalPlayer.Get();
    return Find(shortID).Get();
}

RemotePlayer* PlayerPool::GetRemote(int id) const
{
    // The cast gives null for the local player as well as for an unknown id.
    return dynamic_cast<RemotePlayer*>(Get(id));
}

Entity* PlayerPool::GetEntity(int id) const
{
    return Get(id);
}

Entity* PlayerPool::GetRemoteEntity(int id) const
{
    return GetRemote(id);
}

std::vector<PlayerScore> PlayerPool::RemoteScores() const
{
    std::vector<PlayerScore> scores;
    for (const auto& [id, player] : Items())
        scores.push_back(ScoreOf(*player));
    return scores;
}

PlayerScore PlayerPool::LocalScore() const
{
    return ScoreOf(LocalPlayer());
}

// The limit shrinks to each nearer player found. With a limit of 50 and players at 30, 40 and 20,
// it takes the first, skips the second and ends on the third. A player at exactly the limit is not
// found, and of two equally near the earlier one wins. An empty handle counts as infinitely far.
RemotePlayer* PlayerPool::GetNearest(const Vec3& point, float maxDistance) const
{
    RemotePlayer* nearest = nullptr;
    for (const Handle<RemotePlayer>& player : PlayersInStream) {
        const float distance = player ? glm::distance(player->Object().Position(), point) : Math::Infinity;
        if (distance < maxDistance) {
            maxDistance = distance;
            nearest = player.Get();
        }
    }
    return nearest;
}

std::optional<std::uint16_t> PlayerPool::FindRemoteID(const SceneObject& object) const
{
    const auto* player = object.GetComponent<RemotePlayer>();
    return player ? std::optional(player->ID()) : std::nullopt;
}

void PlayerPool::Reset()
{
    BasePool::Reset();
    // The base has emptied only the items; the local player leaves the world but his object is
    // kept.
    LocalPlayer().Despawn();
}

void PlayerPool::OnItemRemoved(int /*id*/, const Handle<RemotePlayer>& player)
{
    if (player)
        player->Remove(true);
    UpdateOnline();
}

void PlayerPool::UpdateOnline() const
{
    // Two remote players make 3 online.
    WebViewSystem::ExecuteJavaScript(fmt::format("interface('Hud').info.online = {}", Items().size() + 1));
}

} // namespace Quarro::Global::Pooling
