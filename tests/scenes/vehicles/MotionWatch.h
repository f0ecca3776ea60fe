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
    /// How far a frame's movement was from what the velocity promised, at most, in 19 frames of 20. The rest is for the
    /// moments when the driving client stands still, to take a picture or because the machine is busy.
    float Jolt = 0.0f;
    Vec3 Position;
};

/// To be called inside the other client.
void Start(Entity& entity);
Report FinishIn(OtherClient& client);

} // namespace Quarro::Testing::MotionWatch
