#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Rect.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiStyle.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

class Texture;

/// A box of the UI tree, with a colour or a picture behind it, text in it, and children over it. Its parent owns it:
/// keep a `Handle`. Main thread only.
///
/// Layout is computed when somebody asks for it. A change reaches only as far up as the nearest absolute element, so
/// hundreds of those can change and be measured in one frame.
class UiElement final : public Tracked {
public:
    /// A root. Its size is the width and height of its layout, in pixels.
    explicit UiElement(std::shared_ptr<Font> font);

    UiLook Look;
    UiTransform Transform;
    /// Scaled to fit the box.
    std::shared_ptr<Texture> Image;

    /// A pointer event goes to the topmost pickable element under it, and then to each of that element's ancestors.
    bool IsPickable = false;
    Event<const PointerEvent&> OnPointerDown;
    Event<const PointerEvent&> OnPointerMove;
    Event<const PointerEvent&> OnPointerUp;

    // The tree

    const std::string& Name() const { return m_Name; }
    UiElement* Parent() const { return m_Parent; }
    std::span<const std::unique_ptr<UiElement>> Children() const { return m_Children; }
    /// The new child lies over the others.
    UiElement& AddChild(std::string name = {}, const UiLayout& layout = {});
    /// Destroys this element and everything in it, at once.
    void RemoveFromParent();
    /// The first descendant of that name, depth first. Throws when there is none.
    UiElement& Descendant(std::string_view name);

    // What decides the layout

    const UiLayout& Layout() const { return m_Layout; }
    void SetLayout(const UiLayout& layout);
    void SetWidth(UiLength width);
    void SetHeight(UiLength height);
    void SetOffset(const Vec2& offset);

    /// An element that is not displayed takes no room.
    bool IsDisplayed() const { return m_IsDisplayed; }
    void SetDisplayed(bool displayed);
    /// Whether it and everything above it are displayed and visible.
    bool IsShown() const;

    /// Without colours.
    std::string Text() const;
    void SetText(std::string text);
    /// See `ParseRichText`.
    void SetRichText(std::string_view markup);

    // What the layout gives

    /// Its box in its parent, before its transform.
    Rect Box();
    Vec2 Size() { return Box().Size(); }
    /// Its text, and where that starts within its box.
    const TextBlock& LaidOutText();
    Vec2 TextCorner();
    Font& TextFont() const { return *m_Font; }

private:
    UiElement* FindDescendant(std::string_view name);
    void SetSpans(std::vector<TextSpan> spans);
    bool IsInFlow() const { return m_IsDisplayed && !m_Layout.IsAbsolute; }
    void Invalidate();
    void UpdateLayout();
    Vec2 SizeIn(const Vec2& room);
    Vec2 ContentSize(const Vec2& room);
    Vec2 InnerSize() const;
    void Arrange(const Rect& box);

    std::shared_ptr<Font> m_Font;
    std::string m_Name;
    UiElement* m_Parent = nullptr;
    std::vector<std::unique_ptr<UiElement>> m_Children;

    UiLayout m_Layout;
    bool m_IsDisplayed = true;
    std::vector<TextSpan> m_Spans;

    std::optional<TextBlock> m_TextBlock;
    Rect m_Box;
    /// For an absolute element or a root, the room that it was laid out in; nothing once that layout is stale.
    std::optional<Vec2> m_LaidOutIn;
};

} // namespace Quarro
