/*
 * Draws one line of the gizmo as a child of the edited object and rescales it by its distance from
 * the camera. The constructor gives it a provisional size, which holds until the first `Update`.
 */
#include "client/interface/gizmo/EditObjectAxis.h"

#include "engine/assets/Material.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

namespace {

constexpr int OverTheSceneQueue = 3010;
constexpr float FirstWidth = 0.01f;
/// For each metre to the camera.
constexpr float WidthPerMetre = 0.003f;
constexpr float HalfLengthPerMetre = 0.15f;

} // namespace

EditObjectAxis::EditObjectAxis(SceneObject& edited, ControlType control, std::string name, const Color& color,
                               const Vec3& offset)
    : m_Control(control), m_Offset(offset)
{
    const auto material = std::make_shared<Material>("GUI/Text Shader");
    material->SetBlend(BlendMode::Alpha);
    material->SetRenderQueue(OverTheSceneQueue);

    LineRenderer& line = SceneObject::Create(std::move(name), &edited).AddComponent<LineRenderer>();
    line.SetSharedMaterial(0, material);
    line.Width = FirstWidth;
    line.Tint = color;
    line.From = -offset;
    line.To = offset;
    m_LineRenderer = &line;
}

EditObjectAxis::~EditObjectAxis()
{
    // The line hangs below the edited object and may have gone before this.
    if (m_LineRenderer)
        m_LineRenderer->Object().Destroy();
}

// At 10 metres the line is 0.03 wide and, for an offset of length 1, reaches 1.5 to either side of
// the object's origin.
void EditObjectAxis::Update(float distance)
{
    m_LineRenderer->Width = distance * WidthPerMetre;
    m_LineRenderer->To = m_Offset * distance * HalfLengthPerMetre;
    m_LineRenderer->From = -m_LineRenderer->To;
}

const LineRenderer& EditObjectAxis::Line() const
{
    return *m_LineRenderer;
}

} // namespace Quarro
