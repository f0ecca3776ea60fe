#pragma once

#include "engine/async/Task.h"
#include "engine/ui/OwnedElement.h"

namespace Quarro {

/// A radar made of the `UI` layer's own elements. It is laid out but stays invisible, since the page draws the radar.
class MiniMapBlock {
public:
    /// UI pixels of the map's picture for a metre.
    static constexpr float TranslateMultiplier = 0.256f;

    MiniMapBlock();

    /// A picture that fails to load is left out.
    Task<void> LoadPictures();

    UiElement& Main() const { return *m_MainElement; }
    /// What turns with the camera.
    UiElement& Map() const { return Main().Descendant("Map"); }
    UiElement& Mask() const { return Map().Descendant("Mask"); }
    UiElement& Image() const { return Mask().Descendant("Image"); }
    UiElement& Icons() const { return Map().Descendant("Icons"); }

private:
    OwnedElement m_MainElement;
};

} // namespace Quarro
