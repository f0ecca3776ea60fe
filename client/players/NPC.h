#pragma once

#include "engine/base/Event.h"

/// Pedestrians that the server steers through a family of RPCs of their own. Each is a plain actor with simple
/// movement.
namespace Quarro::NPC {

/// Has the handlers added whenever the RPC tables are filled, for as long as the subscription is kept.
Subscription Initialize();

} // namespace Quarro::NPC
