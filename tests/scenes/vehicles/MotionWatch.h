#pragma once

#include "engine/base/Math.h"

namespace Quarro {
class Entity;
}

namespace Quarro::Testing {
class OtherClient;
}

/// Follows one entity in a second client, frame by frame, to tell how smoothly that client shows it.
namespace Quarro::Testing::MotionWatch {

/// In metres.
struct Report {
    float Travelled = 0.0f;
    /// The furthest that one frame's movement was from what the velocity promised.
    float WorstJolt = 0.0f;
    Vec3 Position;
};

/// To be called inside the other client.
void Start(Entity& entity);
Report FinishIn(OtherClient& client);

} // namespace Quarro::Testing::MotionWatch
