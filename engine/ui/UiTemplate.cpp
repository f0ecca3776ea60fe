/*
 * Builds an element from its description, then its children in order, so that later ones lie over
 * earlier ones.
 */
#include "engine/ui/UiTemplate.h"

#include "engine/ui/UiElement.h"

namespace Quarro {

UiElement& UiTemplate::Instantiate(UiElement& parent) const
{
    UiElement& element = parent.AddChild(Name, Layout);
    element.Look = Look;
    element.SetDisplayed(IsDisplayed);
    for (const UiTemplate& child : Children)
        child.Instantiate(element);
    return element;
}

} // namespace Quarro
