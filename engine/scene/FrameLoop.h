#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"

namespace Quarro {

/// The order of a frame. The scene's hooks and the waiting routines have fixed places in it; the other modules take
/// theirs by subscribing to these stages, which are listed in the order they run.
class FrameLoop : public Service<FrameLoop> {
public:
    /// Devices, page events, finished requests and loads.
    Event<> OnInput;
    /// Before the frame's first fixed step, if it has one: interpolated bodies go back to their true poses.
    Event<> OnBeforeSteps;
    /// In each fixed step, after the fixed hooks and routines: physics, then contacts and triggers.
    Event<> OnPhysicsStep;
    /// After the steps and before the update, so that cameras follow what will be drawn.
    Event<> OnInterpolate;
    /// Between the update (hooks, then routines) and the late update.
    Event<> OnAnimate;
    /// After the late update: corrections to the animated pose.
    Event<> OnAimIk;
    /// After the end-of-frame routines and destruction: pictures and sound.
    Event<> OnDraw;

    /// Runs one frame that lasts `realSeconds`.
    void Tick(float realSeconds);

private:
    void RunDueSteps();
};

} // namespace Quarro
