#pragma once

#include "sandbox/content/kit/Sound.h"

namespace Quarro::Sandbox {

/// The loop that all boats share. The client plays it at half speed when idling and a third faster when flat out.
Sound BoatEngineSound();

} // namespace Quarro::Sandbox
