#pragma once

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"

#include <span>
#include <vector>

namespace Quarro {

struct AvatarMask;

enum class PlayFrom {
    /// A state that still shows goes on from where it is; any other begins at 0.
    Current,
    Start,
};

/// Plays one state at a time, cross-fading from those before it, over the layers below. Main thread.
///
/// Fades run at a fixed speed: a weight moves by 1 / `fadeSeconds` per second, so a fade that begins half done takes
/// half as long. 0 switches at once.
class AnimationLayer {
public:
    /// The skeleton must outlive the layer. Without a mask it moves every bone.
    AnimationLayer(const Skeleton& skeleton, const AvatarMask* mask);
    ~AnimationLayer();
    AnimationLayer(const AnimationLayer&) = delete;
    AnimationLayer& operator=(const AnimationLayer&) = delete;

    /// Plays the clip's state, of which a layer has only one, and fades the layer in. Playing what is already active
    /// changes nothing, so it may be called every frame. A missing clip changes nothing either, and gives null.
    StateRef Play(const ClipRef& clip, float fadeSeconds = 0.0f, PlayFrom from = PlayFrom::Current);
    StateRef Play(StateRef state, float fadeSeconds = 0.0f, PlayFrom from = PlayFrom::Current);
    /// Hands the body back to the layers below. The lowest layer has none, and keeps its pose.
    void FadeOut(float fadeSeconds);

    /// The active state, or null.
    const StateRef& Current() const { return m_Current; }
    /// Whether the active state is this clip's.
    bool IsPlaying(const ClipRef& clip) const;
    float Weight() const { return m_Weight; }

private:
    friend class AnimationMixer;
    friend class AnimationState;

    void Bind(AnimationState& state) const;
    void Adopt(const StateRef& state);
    void Release(AnimationState& state);
    void Deactivate();

    void StartFade(float seconds);
    /// Moves every weight towards its goal by `step`.
    void Fade(float step);
    /// Runs the states on, and gives their blended root motion.
    RootMotion Advance(float seconds);
    void FireEvents();
    bool MovesRoot() const { return m_MovesRoot; }
    /// Blends the layer into `pose` by `weight`; false when it shows nothing.
    bool Blend(std::span<BonePose> pose, float weight);

    template <typename Visit>
    void ForEachClip(Visit visit) const;

    const Skeleton& m_Skeleton;
    std::vector<bool> m_Mask;
    bool m_MovesRoot = false;
    std::vector<StateRef> m_Playing;
    /// A clip's state lasts, and keeps the clip loaded, only while it plays or someone holds it.
    std::vector<std::weak_ptr<AnimationState>> m_ClipStates;
    StateRef m_Current;
    float m_Weight = 0.0f;
    /// Weight per second.
    float m_FadeSpeed = 0.0f;
};

} // namespace Quarro
