/*
 * Declares the pool that holds the server's pickups by id, through handles that are tested before
 * use on removal.
 */
#pragma once

#include "client/core/pools/BasePool.h"
#include "client/core/pools/CreateParams.h"
#include "engine/base/Handle.h"

namespace Quarro {
class SceneObject;
}

namespace Quarro::Entities {
class Pickup;
}

namespace Quarro::Global::Pooling {

class PickupPool final : public BasePool<Handle<Entities::Pickup>> {
public:
    PickupPool();

    /// Any kind of model will do.
    void Create(const CreatePickupParams& createParams);

private:
    void OnItemRemoved(int id, const Handle<Entities::Pickup>& pickup) override;

    // The object under which each pickup's own object is created.
    Handle<SceneObject> m_Parent;
};

} // namespace Quarro::Global::Pooling
