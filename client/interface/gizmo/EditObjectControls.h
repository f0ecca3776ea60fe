#pragma once

#include "client/interface/gizmo/EditObjectAxis.h"
#include "client/interface/gizmo/EditObjectControlButton.h"
#include "engine/base/Event.h"
#include "engine/html/PageEvent.h"

#include <map>
#include <string>
#include <string_view>

namespace Quarro {

/// What the player sees of an edit: three axes through the object, a button on each, and the page's panel. They are
/// there from `Start` until `Destroy`, or until this dies. Dragging is the business of its owner, the edit component.
class EditObjectControls {
public:
    EditObjectControls() = default;
    EditObjectControls(const EditObjectControls&) = delete;
    EditObjectControls& operator=(const EditObjectControls&) = delete;
    ~EditObjectControls() { Destroy(); }

    /// A button of the panel: "save", "cancel", "move", "rotate" or "scale".
    Event<const std::string&> OnAction;

    std::map<AxisType, EditObjectAxis> Axis;
    std::map<ControlType, EditObjectControlButton> ControlButtons;

    /// A mode is "move", "rotate" or "scale".
    void Start(SceneObject& edited, bool hasScale, std::string_view moveMode);
    void Destroy();
    void SetMoveMode(std::string_view mode);

    /// Once a frame: sizes the axes for the camera's distance and puts each button at the end of its axis.
    void DrawControlButtons();

private:
    Handle<SceneObject> m_Transform;
    PageBinding m_ObjectEditorEvent = PageBinding::None;
};

} // namespace Quarro
