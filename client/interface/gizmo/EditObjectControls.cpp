/*
 * Builds and tears down what the player sees of an edit, in step with the page's ObjectEditor
 * panel. Start makes an axis and a button from each row of one table, opens the panel and passes
 * its actions on through OnAction. DrawControlButtons then fits them to the camera, and Destroy
 * takes both the gizmo and the panel away.
 */
#include "client/interface/gizmo/EditObjectControls.h"

#include "client/core/input/DeviceInput.h"
#include "client/core/page/WebViewSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace Quarro {

namespace {

/// A finger needs the buttons further apart.
constexpr float TouchAxisLength = 1.7f;

// Ties an engine axis to its button, label and direction: the row for AxisType::Y is labelled Z
// and points along Axis::Up.
struct AxisDescription {
    AxisType Type;
    ControlType GrabbedBy;
    const char* Label;
    Color Tint;
    Vec3 Direction;
};

/// The labels are the server's names for the axes, in which z is up.
constexpr AxisDescription Axes[] = {
    {AxisType::X, ControlType::X, "X", {0.0f, 0.0f, 1.0f, 0.5f}, Axis::Right},
    {AxisType::Y, ControlType::Y, "Z", {1.0f, 0.0f, 0.0f, 0.5f}, Axis::Up},
    {AxisType::Z, ControlType::Z, "Y", {0.0f, 1.0f, 0.0f, 0.5f}, Axis::Forward},
};

} // namespace

void EditObjectControls::Start(SceneObject& edited, bool hasScale, std::string_view moveMode)
{
    m_Transform = &edited;
    const float length = DeviceInput::Get().IsTouchInput() ? TouchAxisLength : 1.0f;
    for (const AxisDescription& axis : Axes) {
        Axis.try_emplace(axis.Type, edited, axis.GrabbedBy, axis.Label, axis.Tint, axis.Direction * length);
        // Keyed by GrabbedBy, because DrawControlButtons looks the button up by it with at(),
        // which throws when the key is missing.
        ControlButtons.try_emplace(axis.GrabbedBy, axis.GrabbedBy, axis.Type, axis.Label);
    }

    WebViewSystem::ExecuteJavaScript(
        fmt::format("window.openInterface('ObjectEditor', [{}]);", Script::Arguments(hasScale, moveMode)));
    m_ObjectEditorEvent =
        WebViewSystem::RegisterForEvent("ObjectEditor", [this](const std::string& action) { OnAction.Raise(action); });
}

void EditObjectControls::Destroy()
{
    // The axes tell whether an edit is on, so a repeated call, such as the destructor's after an
    // explicit Destroy, sends the page nothing.
    if (Axis.empty())
        return;
    ControlButtons.clear();
    Axis.clear();
    WebViewSystem::ExecuteJavaScript("window.closeInterface('ObjectEditor');");
    WebViewSystem::UnregisterFromEvent(std::exchange(m_ObjectEditorEvent, PageBinding::None));
}

void EditObjectControls::SetMoveMode(std::string_view mode)
{
    WebViewSystem::Call("window.interface('ObjectEditor').setActive", mode);
}

void EditObjectControls::DrawControlButtons()
{
    const Camera* camera = Camera::Main();
    if (!camera || !m_Transform)
        return;

    const float distance = glm::distance(m_Transform->Position(), camera->Object().Position());
    for (auto& [type, axis] : Axis) {
        axis.Update(distance);
        // The line's end is in the object's own space and the button wants a point of the world;
        // index 0 means no shift to the left.
        ControlButtons.at(axis.GrabbedBy()).Update(m_Transform->TransformPoint(axis.Line().To), 0);
    }
}

} // namespace Quarro
