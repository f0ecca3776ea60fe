/*
 * Checks layout, text, pointer input and painting of a UI document built in code, with no asset
 * behind it. The fixture makes one document per test, and the tests hang elements under its root
 * and then read back boxes, reached handlers or draw batches. Boxes are read directly after a
 * change, with no explicit layout call between, so they also show that layout follows changes by
 * itself.
 */
#include "engine/ui/UiDocument.h"

#include "engine/render/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/OwnedElement.h"
#include "tests/support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace Quarro {

namespace {

using testing::ElementsAre;

UiLayout Sized(float width, float height, bool isAbsolute = false)
{
    return {.IsAbsolute = isAbsolute, .Width = UiLength::Pixels(width), .Height = UiLength::Pixels(height)};
}

class UiDocumentTest : public Testing::RuntimeFixture {
protected:
    Canvas Paint()
    {
        // A new canvas for each call, so batches and vertices are those of a single paint.
        Canvas canvas(m_Root.Size());
        m_Document.Paint(canvas);
        return canvas;
    }

    UiDocument& m_Document = SceneObject::Create("UI").AddComponent<UiDocument>();
    UiElement& m_Root = m_Document.Root();
};

TEST_F(UiDocumentTest, AColumnFitsItsChildrenAndGrowsUpFromItsAnchor)
{
    // With no height and its content justified to the end, the anchor makes the column end at y =
    // 0 and extend upwards into negative y.
    UiElement& anchor =
        m_Root.AddChild("", {.IsAbsolute = true, .Height = UiLength::Pixels(0), .Justify = UiAlign::End});
    UiElement& column = anchor.AddChild("", {.Align = UiAlign::Center, .Padding = {5.0f, 1.0f}, .Gap = 2.0f});
    UiElement& narrow = column.AddChild("", Sized(20.0f, 10.0f));
    UiElement& wide = column.AddChild("", Sized(100.0f, 10.0f));
    UiElement& bar = wide.AddChild("", {.Width = UiLength::Percent(25.0f), .Height = UiLength::Percent(100.0f)});
    // The height is 10 + 2 + 10 for the children and gap plus 1 of padding above and below, 24 in
    // all. The width is the widest child's 100 plus 5 on either side.
    EXPECT_EQ(column.Box(), (Rect{0.0f, -24.0f, 110.0f, 24.0f}));
    // A child's box is relative to its parent: 5 of padding plus half of the spare 80 gives x =
    // 45.
    EXPECT_EQ(narrow.Box(), (Rect{45.0f, 1.0f, 20.0f, 10.0f}));
    EXPECT_EQ(bar.Size(), Vec2(25.0f, 10.0f));

    bar.SetWidth(UiLength::Percent(80.0f));
    EXPECT_EQ(bar.Size().x, 80.0f);
    // A hidden child gives up its gap as well as its height, which leaves 10 + 2 = 12.
    narrow.SetDisplayed(false);
    EXPECT_EQ(column.Box(), (Rect{0.0f, -12.0f, 110.0f, 12.0f}));
    wide.RemoveFromParent();
    // With no child left to show, the padding alone gives the size.
    EXPECT_EQ(column.Size(), Vec2(10.0f, 2.0f));
}

TEST_F(UiDocumentTest, TextBreaksAtLineFeedsAndAtItsWrapWidth)
{
    UiElement& text = m_Root.AddChild("", {.IsAbsolute = true, .WrapWidth = 100.0f});
    text.SetText("Ж");
    // The height of one line is the unit by which `linesOf` counts, so it has to be measured
    // before that replaces the text.
    const float lineHeight = text.Size().y;
    const auto linesOf = [&](std::string content) {
        text.SetText(std::move(content));
        EXPECT_LE(text.Size().x, 100.0f);
        return std::lround(text.Size().y / lineHeight);
    };
    EXPECT_EQ(linesOf(""), 0);
    EXPECT_EQ(linesOf("a b"), 1);
    EXPECT_EQ(linesOf("a\n\nb"), 3);
    EXPECT_EQ(linesOf("Привет дивный мир"), 3);
    // A word with no space in it must break too, or it would exceed the width that `linesOf`
    // checks.
    EXPECT_GT(linesOf(std::string(40, 'W')), 5);
}

TEST(RichTextTest, OnlyColourSpansAreMarkup)
{
    const Color red = Color::FromRgb(0xFF0000);
    // Neighbouring spans of equal colour merge into one, and the short form `#f00` means the same
    // as `#FF0000`.
    EXPECT_THAT(ParseRichText("a<color=#FF0000>b</color><color=#f00>c</color>d"),
                ElementsAre(TextSpan{"a"}, TextSpan{"bc", red}, TextSpan{"d"}));
    // A colour that can't be read still has its tags removed, and its text keeps the default
    // colour.
    EXPECT_THAT(ParseRichText("<color=#nonsense>a</color><color=#>b</color>"), ElementsAre(TextSpan{"ab"}));
    for (const char* text : {"<b>a</b>", "</color>", "<size=900>a", "<color=#FF0000"})
        EXPECT_THAT(ParseRichText(text), ElementsAre(TextSpan{text}));
}

TEST_F(UiDocumentTest, APointerReachesTheTopmostElementWhereItIsDrawnAndThenItsAncestors)
{
    std::vector<std::string> reached;
    Subscriptions listening;
    const auto listen = [&](UiElement& element) -> UiElement& {
        element.IsPickable = true;
        listening.push_back(element.OnPointerDown.Subscribe([&](auto&) { reached.push_back(element.Name()); }));
        return element;
    };
    const auto press = [&](float x, float y) {
        m_Document.Send(PointerPhase::Down, {.Position = {x, y}});
        // Hands over the names and empties the list, so each press reports only its own.
        return std::exchange(reached, {});
    };

    listen(m_Root.AddChild("below", Sized(400.0f, 400.0f, true)));
    UiElement& mask = listen(m_Root.AddChild("mask", Sized(100.0f, 100.0f, true)));
    mask.Look.IsMask = true;
    mask.Transform.Translation = {100.0f, 0.0f};
    UiElement& needle = listen(mask.AddChild("needle", Sized(100.0f, 20.0f)));
    // The centre lands at (150, 50) on the root. Doubled and turned upright, the needle covers x
    // from 130 to 170 and y from -50 to 150, of which the mask leaves 0 to 100.
    needle.Transform = {.Translation = {0.0f, 40.0f}, .Scale = 2.0f, .Rotation = 90.0f};

    EXPECT_THAT(press(165.0f, 90.0f), ElementsAre("needle", "mask"));
    // "below" lies under this point too, but it is a sibling of the mask and not an ancestor, so
    // it hears nothing.
    EXPECT_THAT(press(110.0f, 50.0f), ElementsAre("mask"));
    EXPECT_THAT(press(150.0f, 120.0f), ElementsAre("below")) << "the mask cuts the needle off";
    EXPECT_THAT(press(900.0f, 900.0f), ElementsAre());

    // Takes the mask out of the tree while the press is still on its way up, after which the mask
    // must not be told.
    listening.push_back(needle.OnPointerDown.Subscribe([&](auto&) { mask.RemoveFromParent(); }));
    EXPECT_THAT(press(165.0f, 90.0f), ElementsAre("needle"));
}

TEST_F(UiDocumentTest, TextOfAnySizeAndTheBoxesBetweenAreOneDraw)
{
    std::vector<OwnedElement> labels;
    for (int index = 0; index < 50; ++index) {
        UiElement& label = *labels.emplace_back(m_Root.AddChild("", {.IsAbsolute = true, .FontSize = 10.0f + index}));
        label.SetRichText("Метка <color=#00FF00>" + std::to_string(index));
        label.Look = {.Background = Colors::Black, .HasTextOutline = true};
        label.Transform = {.Translation = {100.0f, 100.0f}, .Scale = 1.0f + 0.01f * index};
    }
    EXPECT_EQ(Paint().Batches().size(), 1u);

    // Letting go of the owners takes their elements out of the document, so nothing is left to
    // paint.
    labels.clear();
    EXPECT_TRUE(Paint().Vertices().empty());
}

} // namespace

} // namespace Quarro
