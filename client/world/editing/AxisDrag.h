#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace Quarro {

class SceneObject;

enum class AxisMoveMode { Movement, Rotation, Scaling };

/// One drag of a gizmo axis. The pointer's travel is measured on the camera's far plane, so it moves an object by the
/// same amount however far away that is.
class AxisDrag {
public:
    /// `localAxis` is in the edited object's space. What hangs on a player is edited more finely.
    AxisDrag(const Vec3& localAxis, bool isFine) : m_LocalAxis(Math::Normalized(localAxis)), m_IsFine(isFine) {}

    /// Changes the object by the pointer's travel since the last call, and gives that travel. The first call only takes
    /// note of the point.
    Vec3 MoveTo(const Vec3& pointerInWorld, AxisMoveMode mode, SceneObject& edited);

private:
    Vec3 m_LocalAxis;
    bool m_IsFine;
    std::optional<Vec3> m_PrevMouseWorldPosition;
};

} // namespace Quarro
