/*
 * Parses each input's raw bytes as tagged text, lays the result out in one label, paints it and
 * aborts if the label's size is not finite, so that the fuzzer reports a crash.
 */
#include "client/core/TagParser.h"
#include "client/core/input/MainControls.h"
#include "engine/input/InputDevices.h"
#include "engine/platform/Window.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDocument.h"

namespace Quarro::Testing {
namespace {

/// A server's text on its way to the screen: tags, colour spans, line breaks and glyphs.
class Label {
public:
    ~Label() { m_Core.Shutdown(); }

    void Show(std::string_view text)
    {
        m_Element.SetRichText(TagParser::ParseText(text));
        Canvas canvas({1280.0f, 720.0f});
        m_Document.Paint(canvas);
        if (!Math::IsFinite(m_Element.Size()))
            std::abort();
    }

private:
    Runtime m_Core{1};
    Window m_Window;
    // Holds on to the window declared above it, so the two must keep this order.
    InputDevices m_Devices{m_Window};
    MainControls m_Controls;
    UiDocument& m_Document = SceneObject::Create("UI").AddComponent<UiDocument>();
    UiElement& m_Element = m_Document.Root().AddChild("Label", {.IsAbsolute = true, .WrapWidth = 400.0f});
};

} // namespace
} // namespace Quarro::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input and reused, so each later text replaces the one before it in the
    // same element.
    static Quarro::Testing::Label label;
    label.Show({reinterpret_cast<const char*>(data), size});
    return 0;
}
