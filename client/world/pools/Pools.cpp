/*
 * Owns the four entity pools behind one private struct and gives out references into the instance
 * that Get() finds. A game reset empties the pools in place, so those references still point to
 * the same pools afterwards.
 */
#include "client/world/pools/Pools.h"

#include "client/core/Game.h"
#include "client/world/pools/ActorPool.h"
#include "client/world/pools/ObjectPool.h"
#include "client/world/pools/PlayerPool.h"
#include "client/world/pools/VehiclePool.h"

namespace Quarro::Global::Pooling {

/// Made and emptied in this order.
struct Pools::Members {
    PlayerPool Players;
    VehiclePool Vehicles;
    ActorPool Actors;
    ObjectPool Objects;
};

Pools::Pools() : m_Pools(std::make_unique<Members>()), m_GameReset(Game::OnReset.Subscribe([this] { Reset(); })) {}

// Defaulted here, where Members is a complete type, because the unique_ptr needs that to delete
// it.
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

void Pools::Reset()
{
    m_Pools->Players.Reset();
    m_Pools->Vehicles.Reset();
    m_Pools->Actors.Reset();
    m_Pools->Objects.Reset();
}

} // namespace Quarro::Global::Pooling
