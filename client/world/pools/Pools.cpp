#include "client/world/pools/Pools.h"

#include "client/core/Game.h"
#include "client/world/pools/ObjectPool.h"

namespace Quarro::Global::Pooling {

/// Made and emptied in this order.
struct Pools::Members {
    ObjectPool Objects;
};

Pools::Pools() : m_Pools(std::make_unique<Members>()), m_GameReset(Game::OnReset.Subscribe([this] { Reset(); })) {}

Pools::~Pools() = default;

ObjectPool& Pools::Objects()
{
    return Get().m_Pools->Objects;
}

void Pools::Reset()
{
    m_Pools->Objects.Reset();
}

} // namespace Quarro::Global::Pooling
