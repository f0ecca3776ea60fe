#pragma once

#include "engine/ui/UiStyle.h"

#include <string>
#include <vector>

namespace Quarro {

class UiElement;

/// The description of an element and everything in it, from which any number of copies can be made.
struct UiTemplate {
    /// Adds a copy to `parent`.
    UiElement& Instantiate(UiElement& parent) const;

    std::string Name{};
    UiLayout Layout{};
    UiLook Look{};
    bool IsDisplayed = true;
    std::vector<UiTemplate> Children{};
};

} // namespace Quarro
