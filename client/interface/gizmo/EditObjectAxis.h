#pragma once

#include "client/interface/gizmo/GizmoTypes.h"
#include "engine/base/Color.h"
#include "engine/base/Handle.h"

#include <string>

namespace Quarro {

class LineRenderer;
class SceneObject;

/// One coloured line of the gizmo, through the edited object and drawn over the scene. The line dies with this.
class EditObjectAxis {
public:
    /// `offset` is the line's direction in the object's space, and its length in relation to the other lines.
    EditObjectAxis(SceneObject& edited, ControlType control, std::string name, const Color& color, const Vec3& offset);
    EditObjectAxis(const EditObjectAxis&) = delete;
    EditObjectAxis& operator=(const EditObjectAxis&) = delete;
    ~EditObjectAxis();

    /// Keeps its size on the screen, given the metres to the camera.
    void Update(float distance);

    /// The button that grabs it.
    ControlType GrabbedBy() const { return m_Control; }
    /// Its two points are in the edited object's space.
    const LineRenderer& Line() const;

private:
    ControlType m_Control;
    Handle<LineRenderer> m_LineRenderer;
    Vec3 m_Offset;
};

} // namespace Quarro
