/*
 * Keeps a handle to each enabled mixer and runs three passes over them when OnAnimate is raised:
 * times and events, then poses in parallel jobs, then what the jobs left to be posed. The list is
 * compacted only between the first two passes.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/AnimationMixer.h"
#include "engine/assets/ComponentReaders.h"
#include "engine/async/Jobs.h"
#include "engine/async/Time.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {

namespace {

constexpr std::size_t MixersPerJob = 16;

ComponentFactory ReadAnimator(const ComponentSource& /*source*/)
{
    return [](SceneObject& object, const TemplateNodes& /*nodes*/) { object.AddComponent<Animator>(object); };
}

} // namespace

AnimationSystem::AnimationSystem() : m_Stage(FrameLoop::Get().OnAnimate.Subscribe([this] { Animate(); }))
{
    ComponentReaders::Add("Animator", ReadAnimator);
}

void AnimationSystem::Add(AnimationMixer& mixer)
{
    m_Mixers.emplace_back(&mixer);
}

void AnimationSystem::Remove(AnimationMixer& mixer)
{
    // Emptied, not erased: a mixer may leave in the middle of a pass, and shifting the later
    // entries would make its index skip one.
    const auto entry = std::ranges::find(m_Mixers, mixer.TrackingId(), &Handle<AnimationMixer>::Id);
    if (entry != m_Mixers.end())
        entry->Reset();
}

void AnimationSystem::Animate()
{
    // Events and inverse kinematics may enable and disable mixers, so those passes go by index.
    for (std::size_t index = 0; index < m_Mixers.size(); ++index) {
        if (AnimationMixer* mixer = m_Mixers[index].Get())
            mixer->Advance(Time::Delta());
    }
    // The jobs dereference their handles unchecked, so the empty ones must go first.
    std::erase_if(m_Mixers, [](const Handle<AnimationMixer>& mixer) { return !mixer; });

    Jobs::ParallelFor(m_Mixers.size(), MixersPerJob, [this](std::size_t index) { m_Mixers[index]->ComputePose(); });

    for (std::size_t index = 0; index < m_Mixers.size(); ++index) {
        if (const AnimationMixer* mixer = m_Mixers[index].Get())
            mixer->ShowPose();
    }
}

} // namespace Quarro
