#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Quarro {

class SceneObject;

/// Whatever the camera rig can follow.
class ICameraTarget {
public:
    Event<> OnDestroyed;
    /// A vehicle has coupled or uncoupled a trailer.
    Event<> OnLengthChanged;

    virtual SceneObject& Transform() const = 0;
    /// Metres a second, in world axes.
    virtual Vec3 Velocity() const = 0;
    /// Whether the camera may swing back behind the target.
    virtual bool AllowedRecentering() const = 0;

protected:
    ~ICameraTarget() = default;
};

} // namespace Quarro
