/*
 * Owns all the pools in one `Members` object, hands each out through a static accessor, and
 * empties them when the game signals a reset.
 */
#include "client/core/pools/Pools.h"

#include "client/core/Game.h"
#include "client/core/pools/ActorPool.h"
#include "client/core/pools/ObjectPool.h"
#include "client/core/pools/PickupPool.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Text3DLabelPool.h"
#include "client/core/pools/VehiclePool.h"

namespace Quarro::Global::Pooling {

/// Made and emptied in this order.
struct Pools::Members {
    // Destruction runs in reverse, so the labels go first and the players last.
    PlayerPool Players;
    VehiclePool Vehicles;
    ActorPool Actors;
    ObjectPool Objects;
    PickupPool Pickups;
    Text3DLabelPool Labels;
};

Pools::Pools() : m_Pools(std::make_unique<Members>()), m_GameReset(Game::OnReset.Subscribe([this] { Reset(); })) {}

// Defined here because `unique_ptr` needs the complete `Members` to delete it.
Pools::~Pools() = default;

PlayerPool& Pools::Players()
{
    return Get().m_Pools->Players;
}

VehiclePool& Pools::Vehicles()
{
    return Get().m_Pools->Vehicles;
}

ActorPool& Pools::Actors()
{
    return Get().m_Pools->Actors;
}

ObjectPool& Pools::Objects()
{
    return Get().m_Pools->Objects;
}

PickupPool& Pools::Pickups()
{
    return Get().m_Pools->Pickups;
}

Text3DLabelPool& Pools::Text3DLables()
{
    return Get().m_Pools->Labels;
}

// The pools are emptied, not replaced, so references obtained from the accessors stay valid across
// a reset.
void Pools::Reset()
{
    m_Pools->Players.Reset();
    m_Pools->Vehicles.Reset();
    m_Pools->Actors.Reset();
    m_Pools->Objects.Reset();
    m_Pools->Pickups.Reset();
    m_Pools->Labels.Reset();
}

} // namespace Quarro::Global::Pooling
