/*
 * Carries one resident's identity, walk style and appearance from the roster to its callers.
 */
#pragma once

#include "sandbox/content/people/Appearance.h"

#include <string>
#include <vector>

namespace Quarro::Sandbox::People {

struct Resident {
    int Id = 0;
    std::string Name;
    std::string WalkStyle;
    Appearance Look;
};

std::vector<Resident> Townsfolk();

} // namespace Quarro::Sandbox::People
