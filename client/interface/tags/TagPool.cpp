/*
 * Builds the element tree of a name tag once as a template and lends copies of it to actors.
 * `Take` prefers an element that was returned earlier and instantiates a new one under the `UI`
 * root only when none is kept. `Return` hides the element and keeps it up to a limit.
 */
#include "client/interface/tags/TagPool.h"

#include "client/interface/ui/UI.h"

namespace Quarro {

namespace {

constexpr Color Plate = Color::FromRgba(0x0D1120C0);

UiTemplate Bar(std::string name, const Color& color)
{
    constexpr float Height = 11.0f;
    constexpr UiLength Whole = UiLength::Percent(100.0f);
    // The bar's name and "Progress" are what `ActorTags` searches for, so a change here needs the
    // same change there. The progress fills the bar until `ShowBars` sets its width.
    return {.Name = std::move(name),
            .Layout = {.Width = UiLength::Pixels(88.0f), .Height = UiLength::Pixels(Height), .Padding = Vec2(2.0f)},
            .Look = {.Background = Plate, .CornerRadius = Height},
            .Children = {{.Name = "Progress",
                          .Layout = {.Width = Whole, .Height = Whole},
                          .Look = {.Background = color, .CornerRadius = Height}}}};
}

/// The tag has no height of its own, so its box stands on the point that it is moved to.
UiTemplate TagTemplate()
{
    const UiTemplate bubble{.Name = "BubbleText",
                            .Layout = {.Align = UiAlign::Center,
                                       .Padding = {14.0f, 8.0f},
                                       .FontSize = 24.0f,
                                       .IsBold = true,
                                       .WrapWidth = 420.0f},
                            .Look = {.Background = Plate, .CornerRadius = 14.0f}};
    // Starts hidden, as it has no image until `ActorTags` has loaded the microphone.
    const UiTemplate voice{.Name = "Voice",
                           .Layout = {.Width = UiLength::Pixels(40.0f), .Height = UiLength::Pixels(40.0f)},
                           .IsDisplayed = false};
    const UiTemplate nickName{
        .Name = "NickName", .Layout = {.FontSize = 26.0f, .IsBold = true}, .Look = {.HasTextOutline = true}};
    // `ActorTags` reads this box's width to centre the tag over the head.
    const UiTemplate box{.Name = "Box",
                         .Layout = {.Align = UiAlign::Center, .Gap = 3.0f},
                         .Children = {bubble, voice, nickName, Bar("Armour", Color::FromRgb(0x6DB8FF)),
                                      Bar("Health", Color::FromRgb(0x5FD68B))}};
    // Hidden until a clear sight line shows it, so that a new tag does not appear before it has
    // been placed.
    return {.Name = "Tag",
            .Layout = {.IsAbsolute = true, .Height = UiLength::Pixels(0.0f), .Justify = UiAlign::End},
            .IsDisplayed = false,
            .Children = {box}};
}

} // namespace

TagPool::TagPool() : m_Template(TagTemplate()) {}

OwnedElement TagPool::Take()
{
    if (m_Kept.empty())
        return OwnedElement(m_Template.Instantiate(UI::Root()));
    // The last one returned goes out first. It is moved out before the empty entry is removed.
    OwnedElement element = std::move(m_Kept.back());
    m_Kept.pop_back();
    return element;
}

void TagPool::Return(OwnedElement element)
{
    // Hidden first, because a kept element stays in the `UI` tree.
    element->SetDisplayed(false);
    // With 256 already kept, the element is not stored and goes with the parameter that owns it.
    if (m_Kept.size() < MaxKept)
        m_Kept.push_back(std::move(element));
}

} // namespace Quarro
