/*
 * Paints a tree of elements over the scene, finds the element under a position and passes pointer
 * events up from it. Painting and picking both start at Root(), which first fits the tree to the
 * screen, and both walk down by deriving each element's placement from its parent's. They take the
 * children in opposite orders, so what is painted last is found first.
 */
#include "engine/ui/UiDocument.h"

#include "engine/assets/Texture.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPlacement.h"

namespace Quarro {

namespace {

Vec2 ScreenSize()
{
    // At least 1 each way, because RootSize and FromScreen divide by it.
    return glm::max(Vec2(Renderer::ScreenSize()), 1.0f);
}

Vec2 RootSize()
{
    // Only the width follows the screen: 1280 by 720 gives 1080 * 1280 / 720 = 1920 by 1080.
    return {UiDocument::Height * ScreenSize().x / ScreenSize().y, UiDocument::Height};
}

Rect OwnBox(UiElement& element)
{
    return Rect::FromCorners(Vec2(), element.Size());
}

/// The largest box of the picture's shape that fits in the middle of `room`.
Rect Fitted(const Texture& picture, const Rect& room)
{
    const Vec2 pictureSize = glm::max(Vec2(picture.Width, picture.Height), 1.0f);
    // A 200 by 100 picture in a room of 100 by 100 takes the smaller ratio, 0.5, and comes out 100
    // by 50.
    const Vec2 halfSize = pictureSize * 0.5f * std::min(room.Width / pictureSize.x, room.Height / pictureSize.y);
    return Rect::FromCorners(room.Center() - halfSize, room.Center() + halfSize);
}

void PaintOwnContent(Canvas& canvas, UiElement& element, const UiPlacement& placement)
{
    const Rect box = placement.PlaceBox(OwnBox(element));
    BoxStyle style{.Tint = element.Look.Background,
                   .CornerRadius = element.Look.CornerRadius * placement.Scale,
                   .Rotation = placement.Rotation};
    canvas.DrawBox(box, style);

    if (element.Image) {
        style.Tint = Colors::White;
        style.Picture = element.Image;
        canvas.DrawBox(Fitted(*element.Image, box), style);
    }

    const Vec2 textCorner = box.Min() + element.TextCorner() * placement.Scale;
    element.LaidOutText().Paint(canvas, element.TextFont(), textCorner, placement.Scale, element.Look);
}

void PaintTree(Canvas& canvas, UiElement& element, const UiPlacement& parentPlacement)
{
    if (!element.IsDisplayed() || !element.Look.IsVisible)
        return;

    const UiPlacement placement = parentPlacement.Of(element);
    PaintOwnContent(canvas, element, placement);

    // Pushed after the element's own content, so the clip holds for its children alone; each push
    // needs its pop below.
    if (element.Look.IsMask)
        canvas.PushClip(placement.PlaceBox(OwnBox(element)));
    for (const std::unique_ptr<UiElement>& child : element.Children())
        PaintTree(canvas, *child, placement);
    if (element.Look.IsMask)
        canvas.PopClip();
}

UiElement* PickInTree(UiElement& element, const UiPlacement& parentPlacement, const Vec2& position)
{
    if (!element.IsDisplayed() || !element.Look.IsVisible)
        return nullptr;

    const UiPlacement placement = parentPlacement.Of(element);
    const bool isInside = OwnBox(element).Contains(placement.ToLocal(position));
    // A child may stick out of its parent and still be picked there, unless the parent is a mask.
    if (!isInside && element.Look.IsMask)
        return nullptr;

    const auto children = element.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (UiElement* picked = PickInTree(**child, placement, position))
            return picked;
    }
    // An element that is not pickable lets the search go on to whatever lies beneath it.
    return isInside && element.IsPickable ? &element : nullptr;
}

Event<const PointerEvent&>& EventFor(UiElement& element, PointerPhase phase)
{
    if (phase == PointerPhase::Move)
        return element.OnPointerMove;
    return phase == PointerPhase::Down ? element.OnPointerDown : element.OnPointerUp;
}

} // namespace

UiDocument::UiDocument() : m_Root(Font::Default()) {}

UiElement& UiDocument::Root()
{
    // The setters ignore an unchanged size, so calling this for every paint and pick makes the
    // layout stale only when the screen changes shape.
    const Vec2 size = RootSize();
    m_Root.SetWidth(UiLength::Pixels(size.x));
    m_Root.SetHeight(UiLength::Pixels(size.y));
    return m_Root;
}

Vec2 UiDocument::FromScreen(const Vec2& screen)
{
    return FromViewport(screen / ScreenSize());
}

Vec2 UiDocument::ToScreen(const Vec2& position)
{
    // The y axis flips: on a 1280 by 720 screen, (0, 0) becomes (0, 720).
    return Vec2(position.x, Height - position.y) / RootSize() * ScreenSize();
}

Vec2 UiDocument::FromViewport(const Vec2& viewport)
{
    return Vec2(viewport.x, 1.0f - viewport.y) * RootSize();
}

UiElement* UiDocument::Pick(const Vec2& position)
{
    return PickInTree(Root(), {}, position);
}

void UiDocument::Send(PointerPhase phase, const PointerEvent& event)
{
    // The whole path is gathered before any handler runs, since a handler may destroy elements and
    // their parent links with them. The handles of destroyed ones then test false and are passed
    // over.
    std::vector<Handle<UiElement>> path;
    for (UiElement* element = Pick(event.Position); element; element = element->Parent())
        path.emplace_back(element);

    for (const Handle<UiElement>& element : path) {
        if (element)
            EventFor(*element, phase).Raise(event);
    }
}

void UiDocument::Paint(Canvas& canvas)
{
    PaintTree(canvas, Root(), {.Scale = canvas.Size().y / Height});
}

void UiDocument::OnEnable()
{
    // Without a renderer there is nothing to subscribe to, and the document is simply not painted.
    if (Renderer* renderer = Renderer::Find())
        m_Painting = renderer->OnPaint.Subscribe([this](Canvas& canvas) { Paint(canvas); });
}

} // namespace Quarro
