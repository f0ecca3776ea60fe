#pragma once

#include "client/core/pools/BasePool.h"
#include "client/core/pools/CreateParams.h"
#include "engine/base/Handle.h"

namespace Quarro {
class SceneObject;
}

namespace Quarro::Entities {
class Actor;
}

namespace Quarro::Global::Pooling {

/// The server's actors and its NPCs, which share one range of 16-bit ids.
class ActorPool final : public BasePool<Handle<Entities::Actor>> {
public:
    ActorPool();

    void Create(const CreateActorParams& createParams);
    Entities::Actor* Get(int id) const;

private:
    void OnItemRemoved(int id, const Handle<Entities::Actor>& actor) override;

    Handle<SceneObject> m_Parent;
};

} // namespace Quarro::Global::Pooling
