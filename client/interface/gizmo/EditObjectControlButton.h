#pragma once

#include "client/interface/gizmo/GizmoTypes.h"
#include "engine/ui/OwnedElement.h"

#include <string>

namespace Quarro {

/// The round button at the end of an axis, by which the player grabs it. Its label dies with it.
class EditObjectControlButton {
public:
    /// UI pixels across, for a mouse.
    static constexpr float ControlSize = 60.0f;

    EditObjectControlButton(ControlType control, AxisType axis, std::string text);

    /// Larger for a finger.
    static float GetControlSize();

    ControlType Type() const { return m_Type; }
    AxisType GrabbedAxis() const { return m_AxisType; }
    UiElement& Label() const { return *m_Label; }

    void SetStyle(ControlStyle style);
    /// Hangs it under a point of the world, `offsetIndex` buttons to the left; hides it when that is far off screen.
    void Update(const Vec3& position, int offsetIndex);
    /// Of its top left corner, in UI pixels.
    void SetPosition(const Vec2& position) { m_Label->SetOffset(position); }

    bool IsVisible() const { return m_Label->Look.IsVisible; }
    void SetVisible(bool visible) { m_Label->Look.IsVisible = visible; }
    bool IsActive() const { return m_Active; }
    void SetActive(bool active);

    /// `screenPosition` is in the screen's pixels from the bottom left.
    bool IsPointerOver(const Vec2& screenPosition) const;

private:
    OwnedElement m_Label;
    ControlType m_Type;
    AxisType m_AxisType;
    bool m_Active = true;
};

} // namespace Quarro
