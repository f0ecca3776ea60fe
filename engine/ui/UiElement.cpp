/*
 * Keeps the tree of elements and works out their boxes on demand. A setter only marks the layout
 * stale, from the element up to the nearest absolute one; a reader such as Box() then brings the
 * ancestors up to date from the root down before its own element. Layout measures first, through
 * SizeIn and ContentSize, and then Arrange gives each child of a column its box. Broken text is
 * cached apart from the boxes, so moving an element does not break its text again.
 */
#include "engine/ui/UiElement.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Quarro {

namespace {

// 25 percent of a room of 400 is 100. Nothing comes back for Auto, which leaves the size to the
// content.
std::optional<float> PixelsOf(const UiLength& length, float room)
{
    switch (length.Kind) {
    case UiLength::Unit::Pixels:
        return length.Value;
    case UiLength::Unit::Percent:
        return room * length.Value / 100.0f;
    case UiLength::Unit::Auto:
        break;
    }
    return std::nullopt;
}

// A change to other fields, such as Offset or Padding, keeps the broken text. A field that starts
// to affect line breaking has to be compared here too, or stale text stays.
bool BreaksTextAlike(const UiLayout& a, const UiLayout& b)
{
    return a.FontSize == b.FontSize && a.IsBold == b.IsBold && a.WrapWidth == b.WrapWidth && a.Align == b.Align;
}

} // namespace

// Absolute, so that a root lays itself out. Children are built here as well and get their real
// layout from AddChild.
UiElement::UiElement(std::shared_ptr<Font> font) : m_Font(std::move(font)), m_Layout{.IsAbsolute = true} {}

UiElement& UiElement::AddChild(std::string name, const UiLayout& layout)
{
    UiElement& child = *m_Children.emplace_back(std::make_unique<UiElement>(m_Font));
    child.m_Name = std::move(name);
    child.m_Parent = this;
    // The parent has to be set by now, so that a child joining the column makes the parent's
    // layout stale.
    child.SetLayout(layout);
    return child;
}

void UiElement::RemoveFromParent()
{
    if (!m_Parent)
        return;
    // Must come before the erase, which destroys this element; no member may be touched after it.
    Invalidate();
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::ranges::find(siblings, this, &std::unique_ptr<UiElement>::get));
}

UiElement& UiElement::Descendant(std::string_view name)
{
    if (UiElement* found = FindDescendant(name))
        return *found;
    throw std::out_of_range(fmt::format("The UI element \"{}\" has no \"{}\" in it", m_Name, name));
}

void UiElement::SetLayout(const UiLayout& layout)
{
    if (layout == m_Layout)
        return;
    if (!BreaksTextAlike(layout, m_Layout))
        m_TextBlock.reset();

    // Before and after, since it may be leaving its parent's column or joining it.
    Invalidate();
    m_Layout = layout;
    Invalidate();
}

void UiElement::SetWidth(UiLength width)
{
    // The exchange yields the old width, so writing the same one again leaves the layout valid.
    // The text stays too, since it wraps at WrapWidth and not at this width.
    if (std::exchange(m_Layout.Width, width) != width)
        Invalidate();
}

void UiElement::SetHeight(UiLength height)
{
    if (std::exchange(m_Layout.Height, height) != height)
        Invalidate();
}

void UiElement::SetOffset(const Vec2& offset)
{
    if (std::exchange(m_Layout.Offset, offset) != offset)
        Invalidate();
}

void UiElement::SetDisplayed(bool displayed)
{
    // An absolute element takes no room in a column, so showing or hiding it moves nothing.
    if (std::exchange(m_IsDisplayed, displayed) != displayed && !m_Layout.IsAbsolute)
        Invalidate();
}

bool UiElement::IsShown() const
{
    return m_IsDisplayed && Look.IsVisible && (!m_Parent || m_Parent->IsShown());
}

std::string UiElement::Text() const
{
    std::string text;
    for (const TextSpan& span : m_Spans)
        text += span.Text;
    return text;
}

void UiElement::SetText(std::string text)
{
    // Empty text becomes no spans at all, the same as an element that never had text.
    SetSpans(text.empty() ? std::vector<TextSpan>() : std::vector<TextSpan>{{std::move(text)}});
}

void UiElement::SetRichText(std::string_view markup)
{
    SetSpans(ParseRichText(markup));
}

Rect UiElement::Box()
{
    UpdateLayout();
    return m_Box;
}

const TextBlock& UiElement::LaidOutText()
{
    if (!m_TextBlock)
        m_TextBlock.emplace(*m_Font, m_Spans, m_Layout);
    return *m_TextBlock;
}

Vec2 UiElement::TextCorner()
{
    // InnerSize reads the box, which may be stale until now. With a box 100 wide, a padding of 10
    // and centred text 40 wide, the text starts at 10 + (80 - 40) / 2 = 30.
    UpdateLayout();
    const Vec2 size = LaidOutText().Size();
    const Vec2 room = InnerSize();
    return m_Layout.Padding +
           Vec2(AlignedStart(m_Layout.Align, size.x, room.x), AlignedStart(m_Layout.Justify, size.y, room.y));
}

UiElement* UiElement::FindDescendant(std::string_view name)
{
    for (const std::unique_ptr<UiElement>& child : m_Children) {
        if (UiElement* found = child->m_Name == name ? child.get() : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

void UiElement::SetSpans(std::vector<TextSpan> spans)
{
    if (spans == m_Spans)
        return;
    m_Spans = std::move(spans);
    m_TextBlock.reset();
    Invalidate();
}

void UiElement::Invalidate()
{
    // Stops after the nearest absolute element, whose size cannot affect its parent.
    m_LaidOutIn.reset();
    if (m_Parent && !m_Layout.IsAbsolute)
        m_Parent->Invalidate();
}

/// An absolute element lays out itself and its column; an element in a column is laid out by whoever does that column.
void UiElement::UpdateLayout()
{
    // Parents go first, because their boxes are the room for what follows.
    if (m_Parent)
        m_Parent->UpdateLayout();
    if (m_Parent && !m_Layout.IsAbsolute)
        return;

    const Vec2 room = m_Parent ? m_Parent->m_Box.Size() : Vec2();
    // Laid out again if marked stale or if the parent's size has changed, which is how absolute
    // children notice a resized parent without being told.
    if (std::exchange(m_LaidOutIn, room) != room) {
        const Vec2 size = SizeIn(room);
        Arrange({m_Layout.Offset.x, m_Layout.Offset.y, size.x, size.y});
    }
}

Vec2 UiElement::SizeIn(const Vec2& room)
{
    const std::optional<float> width = PixelsOf(m_Layout.Width, room.x);
    const std::optional<float> height = PixelsOf(m_Layout.Height, room.y);
    // Two fixed sizes spare measuring the content.
    if (width && height)
        return {*width, *height};

    // A child that is sized in percent adds nothing to a parent that is sized by its children.
    const Vec2 fitted = glm::max(ContentSize(Vec2()), LaidOutText().Size()) + m_Layout.Padding * 2.0f;
    return {width.value_or(fitted.x), height.value_or(fitted.y)};
}

Vec2 UiElement::ContentSize(const Vec2& room)
{
    // Starting one gap below zero cancels the gap before the first child: with a gap of 5, heights
    // of 20 and 30 give -5 + 25 + 35 = 55. An empty column would stay negative, hence the clamp at
    // the end.
    Vec2 column(0.0f, -m_Layout.Gap);
    for (const std::unique_ptr<UiElement>& child : m_Children) {
        if (!child->IsInFlow())
            continue;
        const Vec2 size = child->SizeIn(room);
        column = {std::max(column.x, size.x), column.y + m_Layout.Gap + size.y};
    }
    return glm::max(column, 0.0f);
}

Vec2 UiElement::InnerSize() const
{
    return m_Box.Size() - m_Layout.Padding * 2.0f;
}

void UiElement::Arrange(const Rect& box)
{
    m_Box = box;
    const Vec2 room = InnerSize();
    // Measured in the real room this time, so children sized in percent count in full. A column of
    // 55 aligned to the end of a room of 100 starts at 45.
    float top = AlignedStart(m_Layout.Justify, ContentSize(room).y, room.y);
    for (const std::unique_ptr<UiElement>& child : m_Children) {
        // Absolute children are passed over; they lay themselves out when asked.
        if (!child->IsInFlow())
            continue;
        const Vec2 size = child->SizeIn(room);
        const Vec2 corner = m_Layout.Padding + Vec2(AlignedStart(m_Layout.Align, size.x, room.x), top);
        child->Arrange({corner.x, corner.y, size.x, size.y});
        top += size.y + m_Layout.Gap;
    }
}

} // namespace Quarro
