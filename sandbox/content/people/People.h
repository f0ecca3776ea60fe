#pragma once

#include "sandbox/content/kit/ContentSet.h"

namespace Quarro::Sandbox {

/// The peds, with ids from 1 up, and their clips, masks, walk styles and footsteps.
void AddPeople(ContentSet& content);

} // namespace Quarro::Sandbox
