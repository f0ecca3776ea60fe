/*
 * Runs one edit from the first frame to the last report. EditorInput raises pointer events; a
 * press on a gizmo button begins an AxisDrag, moves pass through it to change the object, and a
 * release ends it. Moves also arm a timer, and OnUpdate sends the pose when that runs out. Every
 * ending goes through OnDisable, which takes down the input and the gizmo and then raises OnEnded.
 */
#include "client/world/editing/EditObject.h"

#include "client/core/input/MainControls.h"
#include "client/world/objects/PlayerAttachedObject.h"
#include "engine/async/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>

namespace Quarro {
namespace {

/// By `AxisMoveMode`.
constexpr std::array<std::string_view, 3> ModeNames = {"move", "rotate", "scale"};

/// From the first drag step of some size until the server hears of it.
constexpr float UpdateDelaySeconds = 0.25f;
// Compared with a single step, not with the sum of a drag. It amounts to about 0.32 m on the far
// plane.
constexpr float ReportedTravelSquared = 0.1f;

std::string_view NameOf(AxisMoveMode mode)
{
    return ModeNames[static_cast<std::size_t>(mode)];
}

// Dividing by the cosine between ray and view puts the point on the plane rather than on a sphere.
// With the plane at 1000 m and a ray 60 degrees off, the cosine is 0.5 and the point lies 2000 m
// along the ray.
Vec3 PointOnFarPlane(const Camera& camera, const Vec2& screenPosition)
{
    const Vec3 direction = camera.ScreenPointToRay(screenPosition).Direction;
    return camera.Object().Position() + direction * (camera.FarClip / glm::dot(direction, camera.Object().Forward()));
}

} // namespace

void EditObject::SetMapObject(std::uint16_t id, bool playerObject)
{
    m_MapObject = {id, playerObject};
}

void EditObject::ProcessAction(std::string_view action)
{
    if (action == "save")
        FinishEdit(EditResponseType::Save);
    else if (action == "cancel")
        FinishEdit(EditResponseType::Cancel);
    else if (const auto mode = std::ranges::find(ModeNames, action); mode != ModeNames.end())
        s_MoveMode = static_cast<AxisMoveMode>(mode - ModeNames.begin());
    // The panel is told the mode after any action, so an unknown one just repeats the current
    // mode.
    m_UI.SetMoveMode(NameOf(s_MoveMode));
}

void EditObject::FinishEdit(EditResponseType responseType)
{
    if (const auto* const attached = Object().GetComponentInParents<Entities::PlayerAttachedObject>())
        EditReports::SendEditAttachedObject(responseType, *attached);
    // Sends nothing unless SetMapObject was called, so something attached to a player gets only
    // the report above.
    SendEditObject(responseType);
    // The panel is still told the mode after its last action, so it closes only with the frame.
    m_Subscriptions.clear();
    Destroy();
}

void EditObject::Stop()
{
    // Disabling runs the teardown in OnDisable now, whereas Destroy alone would leave it until
    // later in the frame.
    SetEnabled(false);
    Destroy();
}

void EditObject::OnStart()
{
    m_UI.Start(Object(), IsObjectAttached(), NameOf(s_MoveMode));
    EditorInput& input = m_Input.emplace();

    m_Subscriptions.push_back(m_UI.OnAction.Subscribe([this](const std::string& action) { ProcessAction(action); }));
    m_Subscriptions.push_back(input.OnPointerDown.Subscribe([this](const Vec2& position) { OnPointerDown(position); }));
    m_Subscriptions.push_back(input.OnPointerMove.Subscribe([this](const Vec2& position) { OnPointerMove(position); }));
    m_Subscriptions.push_back(input.OnPointerUp.Subscribe([this] { OnPointerUp(); }));
}

void EditObject::OnUpdate()
{
    // The panel may have finished the edit earlier in this frame. Without this test, Escape could
    // report a second ending.
    if (IsDestroyed() || !m_Input)
        return;
    if (MainControls::Get().UI().Escape().IsPressed()) {
        FinishEdit(EditResponseType::Cancel);
        return;
    }
    SendDueUpdate();
    m_Input->Update(m_Drag.has_value());
    StyleButtons();
    m_UI.DrawControlButtons();
}

void EditObject::OnDisable()
{
    // The subscriptions go first, because they listen to events that belong to the input and the
    // gizmo destroyed below.
    m_Subscriptions.clear();
    m_UI.Destroy();
    m_Input.reset();
    Destroy();
    // Raised last, so listeners find the edit already taken down.
    OnEnded.Raise();
}

bool EditObject::IsObjectAttached() const
{
    return Object().GetComponentInParents<Entities::PlayerAttachedObject>() != nullptr;
}

void EditObject::SendEditObject(EditResponseType type) const
{
    if (m_MapObject)
        EditReports::SendEditObject(type, m_MapObject->IsPlayerObject, m_MapObject->ID, Object());
}

void EditObject::SendDueUpdate()
{
    if (!m_UpdateDueAt || Time::UnscaledNow() <= *m_UpdateDueAt)
        return;
    // Cleared before sending, so the next large enough step can arm the timer again. The report
    // carries the pose of this moment, even if the drag has ended since.
    m_UpdateDueAt.reset();
    SendEditObject(EditResponseType::Update);
}

void EditObject::StyleButtons()
{
    const std::optional<Vec2> pointer = m_Input->HoverPosition();
    // Nothing is marked as hovered during a drag, when the pointer may pass over other buttons.
    const ControlType hovered = pointer && !m_Drag ? ButtonAt(*pointer) : ControlType::None;
    for (auto& [type, button] : m_UI.ControlButtons) {
        if (type == m_SelectedControl)
            button.SetStyle(ControlStyle::Active);
        else
            button.SetStyle(type == hovered ? ControlStyle::Hover : ControlStyle::None);
    }
}

ControlType EditObject::ButtonAt(const Vec2& screenPosition) const
{
    for (const auto& [type, button] : m_UI.ControlButtons) {
        if (button.IsPointerOver(screenPosition))
            return type;
    }
    return ControlType::None;
}

void EditObject::OnPointerDown(const Vec2& position)
{
    const ControlType pressed = ButtonAt(position);
    // A second press, such as another finger, does not take over a drag in progress.
    if (m_Drag || pressed == ControlType::None)
        return;
    const LineRenderer& line = m_UI.Axis.at(m_UI.ControlButtons.at(pressed).GrabbedAxis()).Line();
    m_SelectedControl = pressed;
    // Only the line's direction matters, since AxisDrag normalises it.
    m_Drag.emplace(line.To - line.From, IsObjectAttached());
}

void EditObject::OnPointerMove(const Vec2& position)
{
    const Camera* const camera = Camera::Main();
    if (!m_Drag || !camera)
        return;
    const Vec3 travel = m_Drag->MoveTo(PointOnFarPlane(*camera, position), s_MoveMode, Object());
    // Later steps do not push a pending time back, so a long drag is reported about every quarter
    // of a second rather than only when it pauses.
    if (!m_UpdateDueAt && Math::LengthSquared(travel) > ReportedTravelSquared)
        m_UpdateDueAt = Time::UnscaledNow() + UpdateDelaySeconds;
}

void EditObject::OnPointerUp()
{
    m_SelectedControl = ControlType::None;
    m_Drag.reset();
}

} // namespace Quarro
