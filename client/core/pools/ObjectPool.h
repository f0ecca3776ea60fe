#pragma once

#include "client/core/pools/BasePool.h"
#include "client/core/pools/CreateParams.h"

#include <memory>

namespace Quarro {
class MapObjectPlace;
}

namespace Quarro::Global::Pooling {

/// The map objects that the server has made. They stream like the placed ones.
class ObjectPool final : public BasePool<std::shared_ptr<MapObjectPlace>> {
public:
    /// The one that the gizmo is on, or null. The object itself keeps this true, also when it is removed.
    MapObjectPlace* EditingObject = nullptr;

    /// Does nothing for an id that is registered.
    void Create(const CreateObjectParams& createParams);
    MapObjectPlace* Get(int id) const { return Find(id).get(); }

private:
    bool WouldAttachToItself(const CreateObjectParams& createParams) const;
    void OnItemRemoved(int id, const std::shared_ptr<MapObjectPlace>& item) override;
};

} // namespace Quarro::Global::Pooling
