/*
 * Shows one gizmo button as a label in the interface that follows a point in the world. The
 * owner's wish, kept in `m_Active`, is separate from visibility: `Update` hides an active button
 * whose point is away from the screen and shows it again when the point returns. `Update` does
 * nothing for an inactive button.
 */
#include "client/interface/gizmo/EditObjectControlButton.h"

#include "client/core/input/DeviceInput.h"
#include "client/interface/ui/ScreenPoint.h"
#include "client/interface/ui/UI.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiDocument.h"

namespace Quarro {

namespace {

constexpr Color Ivory{0.97f, 0.95f, 0.88f, 1.0f};
constexpr float RestingOpacity = 0.25f;
constexpr float TouchEnlargement = 1.5f;
constexpr float FontSize = 30.0f;
constexpr float LeftwardNudge = 3.0f;

UiElement& CreateLabel(std::string text)
{
    const float size = EditObjectControlButton::GetControlSize();
    UiElement& label = UI::Root().AddChild("Gizmo " + text, {.IsAbsolute = true,
                                                             .Width = UiLength::Pixels(size),
                                                             .Height = UiLength::Pixels(size),
                                                             .Align = UiAlign::Center,
                                                             .Justify = UiAlign::Center,
                                                             .FontSize = FontSize,
                                                             .IsBold = true});
    label.Look.CornerRadius = size;
    // The text is moved only here, as the element's name above still needs it.
    label.SetText(std::move(text));
    return label;
}

} // namespace

EditObjectControlButton::EditObjectControlButton(ControlType control, AxisType axis, std::string text)
    : m_Label(CreateLabel(std::move(text))), m_Type(control), m_AxisType(axis)
{
    SetStyle(ControlStyle::None);
}

float EditObjectControlButton::GetControlSize()
{
    return DeviceInput::Get().IsTouchInput() ? ControlSize * TouchEnlargement : ControlSize;
}

void EditObjectControlButton::SetStyle(ControlStyle style)
{
    // This style leaves the colours alone; `SetActive` and `Update` decide visibility.
    if (style == ControlStyle::Hidden)
        return;
    const bool isLit = style != ControlStyle::None;
    m_Label->Look.TextColor = isLit ? Colors::Black : Ivory;
    m_Label->Look.Background = isLit ? Ivory : Ivory.WithAlpha(RestingOpacity);
}

void EditObjectControlButton::Update(const Vec3& position, int offsetIndex)
{
    const Camera* camera = Camera::Main();
    if (!m_Active || !camera)
        return;

    // The same viewport point serves for the screen test and for placing the label.
    const Vec3 viewport = camera->WorldToViewportPoint(position);
    SetVisible(IsNearScreen(viewport));
    if (!IsVisible())
        return;
    // Each index moves a button one more control size to the left, so that several can share a
    // point. With a label and control size of 40, index 0 moves by 23 and index 1 by 63.
    const float leftward =
        m_Label->Size().x * 0.5f + GetControlSize() * static_cast<float>(offsetIndex) + LeftwardNudge;
    SetPosition(UiDocument::FromViewport(viewport) - Vec2(leftward, 0.0f));
}

void EditObjectControlButton::SetActive(bool active)
{
    m_Active = active;
    // Shown at once, at its last position until the next `Update`.
    SetVisible(active);
}

bool EditObjectControlButton::IsPointerOver(const Vec2& screenPosition) const
{
    // The pointer arrives in screen coordinates and the box is in the document's, so the point is
    // converted first. An inactive button never counts as hit.
    return m_Active && m_Label->Box().Contains(UiDocument::FromScreen(screenPosition));
}

} // namespace Quarro
