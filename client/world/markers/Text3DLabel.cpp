/*
 * Draws a text of the world as a UI element that follows its point on the screen. UpdateDistance
 * switches the object on or off by the reader's distance; while it is on, OnLateUpdate either
 * places the text or switches the object off, and OnDisable hides the element. The element is kept
 * while hidden and used again when the label returns.
 */
#include "client/world/markers/Text3DLabel.h"

#include "client/core/TagParser.h"
#include "client/core/helpers/Utils.h"
#include "client/core/helpers/Vector3Ex.h"
#include "client/interface/camera/MainCamera.h"
#include "client/interface/ui/ScreenPoint.h"
#include "client/interface/ui/UI.h"
#include "client/world/Entity.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDocument.h"

#include <algorithm>

namespace Quarro::Entities {
namespace {

constexpr float FontSize = 30.0f;
/// Of the text at the camera, and the share of that which is left at the draw distance.
constexpr float NearScale = 1.5f;
constexpr float FarShare = 0.4f;

/// A person reads from the waist, where the server has them, and not from the feet.
Vec3 ReaderPosition()
{
    const MainCamera& rig = MainCamera::Get();
    // The target may be missing or be no Entity; the cast then gives null and the position is used
    // without the raise.
    const auto* const target = dynamic_cast<const Entity*>(rig.Target());
    const bool isPedestrian = target && target->IsPedestrian();
    return rig.TargetPosition() + (isPedestrian ? rig.TargetTransform()->Up() : Vec3());
}

} // namespace

void Text3DLabel::Setup(CreateText3DParams createParams)
{
    m_CreateParams = std::move(createParams);
    UpdateDistance();
}

void Text3DLabel::UpdateDistance()
{
    Object().SetActive(Vector3Ex::IsInRange(ReaderPosition(), m_CreateParams.Position, m_CreateParams.Distance));
}

void Text3DLabel::OnLateUpdate()
{
    const Camera& camera = MainCamera::Get().RenderCamera();
    const Vec3 viewport = camera.WorldToViewportPoint(m_CreateParams.Position);
    if (!UI::DrawLabelStatus() || !IsNearScreen(viewport) || IsHiddenFrom(camera)) {
        Object().SetActive(false);
        return;
    }
    if (!m_Label)
        CreateText();
    PlaceText(viewport);
}

void Text3DLabel::OnDisable()
{
    // A label that is switched off before it was ever drawn has no element yet.
    if (m_Label)
        m_Label->Look.IsVisible = false;
}

bool Text3DLabel::IsHiddenFrom(const Camera& camera) const
{
    // Not by triggers: servers like to put a label on a pickup.
    return m_CreateParams.TestLOS == 1 &&
           Physics::CastLine(camera.Object().Position(), m_CreateParams.Position,
                             {.Layers = LayerMask::Of(Layer::Default), .HitTriggers = false});
}

void Text3DLabel::CreateText()
{
    m_Label = OwnedElement(UI::Root().AddChild(
        Object().Name(), {.IsAbsolute = true, .Align = UiAlign::Center, .FontSize = FontSize, .IsBold = true}));
    m_Label->SetRichText(TagParser::ParseText(m_CreateParams.Text));
    m_Label->Look.TextColor = Utils::RGBAToColor(m_CreateParams.Color);
    m_Label->Look.HasTextOutline = true;
}

void Text3DLabel::PlaceText(const Vec3& viewport)
{
    // Depth is measured from the camera but the range from the reader, so depth can exceed the
    // draw distance; the clamp then holds the text at its smallest size.
    const float nearness = std::max(0.0f, 1.0f - viewport.z / m_CreateParams.Distance);

    m_Label->Look.IsVisible = true;
    m_Label->Transform.Translation = UiDocument::FromViewport(Vec2(viewport)) - Vec2(m_Label->Size().x / 2.0f, 0.0f);
    // With a draw distance of 50 and a depth of 25, nearness is 0.5, the share 0.7 and the scale
    // 1.05. The scale runs from 1.5 at the camera down to 0.6 at the draw distance.
    m_Label->Transform.Scale = NearScale * Math::Lerp(FarShare, 1.0f, nearness);
}

} // namespace Quarro::Entities
