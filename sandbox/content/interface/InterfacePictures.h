#pragma once

#include "sandbox/content/kit/ContentSet.h"

namespace Quarro::Sandbox {

/// The pictures that the client's own UI layer asks for: the microphone over a talking player, and the radar's frame.
void AddInterfacePictures(ContentSet& content);

} // namespace Quarro::Sandbox
