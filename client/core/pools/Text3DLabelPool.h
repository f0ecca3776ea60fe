#pragma once

#include "client/core/pools/BasePool.h"
#include "client/core/pools/CreateParams.h"
#include "client/core/tasks/Intervals.h"
#include "engine/base/Handle.h"

namespace Quarro {
class SceneObject;
}

namespace Quarro::Entities {
class Text3DLabel;
}

namespace Quarro::Global::Pooling {

/// Also tests, five times a second, which of its labels are in range.
class Text3DLabelPool final : public BasePool<Handle<Entities::Text3DLabel>> {
public:
    Text3DLabelPool();

    void Create(const CreateText3DParams& createParams);

private:
    void UpdateDistances() const;
    void OnItemRemoved(int id, const Handle<Entities::Text3DLabel>& label) override;

    Handle<SceneObject> m_Parent;
    ScopedInterval m_DistancePass;
};

} // namespace Quarro::Global::Pooling
