/*
 * Runs a frame as a fixed sequence of events, hook passes and routine phases. Fixed steps come
 * first, as many as the clock says are due, possibly none.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/async/Scheduler.h"
#include "engine/async/Time.h"
#include "engine/scene/Scene.h"

namespace Quarro {

void FrameLoop::Tick(float realSeconds)
{
    Scene& scene = Scene::Get();
    Scheduler& routines = Scheduler::Get();

    Clock::Get().BeginFrame(realSeconds);
    OnInput.Raise();

    RunDueSteps();
    OnInterpolate.Raise();

    scene.RunPass(Hook::Update);
    routines.Resume(Phase::Frame);
    OnAnimate.Raise();
    scene.RunPass(Hook::LateUpdate);
    OnAimIk.Raise();
    routines.Resume(Phase::EndOfFrame);

    // Destruction waits until the hooks and routines are done, and comes before drawing so that
    // removed things are not in the picture.
    scene.DestroyMarked();
    OnDraw.Raise();
}

void FrameLoop::RunDueSteps()
{
    for (bool isFirst = true; Clock::Get().BeginStep(); isFirst = false) {
        if (isFirst)
            OnBeforeSteps.Raise();
        Scene::Get().RunPass(Hook::FixedUpdate);
        Scheduler::Get().Resume(Phase::Step);
        OnPhysicsStep.Raise();
        Scene::Get().RunPass(Hook::AfterStep);
        Scheduler::Get().Resume(Phase::AfterStep);
        Clock::Get().EndStep();
    }
}

} // namespace Quarro
