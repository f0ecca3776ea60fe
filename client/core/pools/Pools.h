#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <memory>

namespace Quarro::Global::Pooling {

class ActorPool;
class ObjectPool;
class PickupPool;
class PlayerPool;
class Text3DLabelPool;
class VehiclePool;

/// Everything that the server has made, by kind. The root makes it when loading has finished, and the game's reset
/// empties it. The accessors throw while there is none. Main thread.
class Pools : public Service<Pools> {
public:
    Pools();
    ~Pools();

    static PlayerPool& Players();
    static VehiclePool& Vehicles();
    static ActorPool& Actors();
    static ObjectPool& Objects();
    static PickupPool& Pickups();
    static Text3DLabelPool& Text3DLables();

private:
    struct Members;

    void Reset();

    std::unique_ptr<Members> m_Pools;
    Subscription m_GameReset;
};

} // namespace Quarro::Global::Pooling

namespace Quarro {
using Global::Pooling::Pools;
}
