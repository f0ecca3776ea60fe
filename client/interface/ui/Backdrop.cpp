/*
 * Adds a full-size element to the `UI` root when enabled; the component owns it, so emptying the
 * owner removes it.
 */
#include "client/interface/ui/Backdrop.h"

#include "client/interface/ui/UI.h"

namespace Quarro {

void Backdrop::OnEnable()
{
    constexpr Color Night = Color::FromRgb(0x0D1120);
    constexpr UiLength Whole = UiLength::Percent(100.0f);
    m_Element = OwnedElement(UI::Root().AddChild("Background", {.IsAbsolute = true, .Width = Whole, .Height = Whole}));
    m_Element->Look.Background = Night;
}

} // namespace Quarro
