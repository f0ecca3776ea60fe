#pragma once

#include "client/core/pools/BasePool.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quarro {
class Entity;
class ILocalPlayer;
class SceneObject;
} // namespace Quarro

namespace Quarro::Vehicles {
class IVehicleOccupant;
}

namespace Quarro::Players {
class LocalPlayer;
class Player;
class RemotePlayer;
} // namespace Quarro::Players

namespace Quarro::Global::Pooling {

/// A player's line on the scoreboard, as the server last reported it.
struct PlayerScore {
    std::uint16_t ID = 0;
    /// Its object's name.
    std::string Name;
    int Score = 0;
    std::uint32_t Ping = 0;
};

/// Everyone on the server. The remote players are its items; the local player is always there beside them.
class PlayerPool final : public BasePool<Handle<Players::RemotePlayer>> {
public:
    PlayerPool();

    /// The remote players that are near enough to be shown. They enter and leave it themselves.
    std::vector<Handle<Players::RemotePlayer>> PlayersInStream;

    /// The local player, and then the same as each area below the players sees him. Each finder gives null only
    /// while the game shuts down.
    Players::LocalPlayer& LocalPlayer() const;
    Players::LocalPlayer* FindLocalPlayer() const;
    SceneObject& LocalPlayerObject() const;
    Entity* FindLocalEntity() const;
    ILocalPlayer& Local() const;
    ILocalPlayer* FindLocal() const;
    Vehicles::IVehicleOccupant& LocalOccupant() const;

    SceneObject& PlayersTransform() const;

    /// Its object is named after it, and inactive until it is spawned.
    void Create(std::uint16_t id, std::string name);

    /// The local player for its own id. Only the low 16 bits count.
    Players::Player* Get(int id) const;
    /// Null for the local player's id.
    Players::RemotePlayer* GetRemote(int id) const;
    /// The same two as the world sees them, for those that need no more of a player.
    Entity* GetEntity(int id) const;
    Entity* GetRemoteEntity(int id) const;
    Players::RemotePlayer* GetNearest(const Vec3& point, float maxDistance) const;
    /// Of the remote player whose object this is; none for any other object.
    std::optional<std::uint16_t> FindRemoteID(const SceneObject& object) const;

    /// The remote players' lines, by id, and the local player's.
    std::vector<PlayerScore> RemoteScores() const;
    PlayerScore LocalScore() const;

    /// Also takes the local player out of the world.
    void Reset() override;

private:
    void OnItemRemoved(int id, const Handle<Players::RemotePlayer>& player) override;
    SceneObject& CreateObject(std::string name) const;
    void UpdateOnline() const;

    Handle<SceneObject> m_PlayersTransform;
    Handle<Players::LocalPlayer> m_LocalPlayer;
};

} // namespace Quarro::Global::Pooling
