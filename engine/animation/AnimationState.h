#pragma once

#include "engine/animation/BoundClip.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Quarro {

class AnimationLayer;

/// One clip, or a blend of clips that run in phase, as a layer plays it. It belongs to one layer at a time and
/// may be kept for longer than it plays. Main thread.
class AnimationState {
public:
    using Callback = std::function<void()>;

    virtual ~AnimationState() = default;
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    /// 1 is the end of the clip. It runs on past that, while a loop repeats and any other clip holds its last pose,
    /// and returns to 0 when the state has faded out.
    float NormalizedTime() const { return static_cast<float>(m_Time); }
    /// Jumps there without root motion. Events from there on will fire again.
    void SetNormalizedTime(float time);

    /// 1 at first; 0 holds the pose. Clips do not run backwards.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);

    /// Whether it is what its layer was last told to play, and the layer is not fading out.
    bool IsActive() const { return m_IsActive; }
    /// Whether it still shows: active, or fading out.
    bool IsPlaying() const { return m_Layer != nullptr; }
    /// Its share of its layer, 0 to 1.
    float Weight() const { return m_Weight; }
    /// Null unless it is playing.
    AnimationLayer* Layer() const { return m_Layer; }

    /// Calls `onReached` each time the state passes a normalised time, in order of time however long the frame, and
    /// in the next frame if a clip that does not loop is past it already. The callback may play anything.
    /// A state that is replaced, faded out or played from the start loses its events, and `onDropped` is called for
    /// those still ahead; that callback must leave the mixer alone.
    void AddEvent(float normalizedTime, Callback onReached, Callback onDropped = {});
    /// Without notice.
    void ClearEvents() { m_Events.clear(); }

protected:
    struct Part {
        BoundClip Source;
        float Weight = 0.0f;
    };

    AnimationState() = default;

    void AddPart(ClipRef clip, float weight);
    std::span<Part> Parts() { return m_Parts; }

private:
    friend class AnimationLayer;

    struct TimedEvent {
        double Time = 0.0;
        /// When it is due next; infinite once it has fired on a clip that does not loop.
        double Due = 0.0;
        Callback OnReached;
        Callback OnDropped;
    };

    bool Loops() const;
    /// Normalised time per second at speed 1.
    double Frequency() const;
    double FirstDue(double eventTime) const;
    void FireDueEvents();
    void DropEvents();

    std::vector<Part> m_Parts;
    std::vector<TimedEvent> m_Events;
    AnimationLayer* m_Layer = nullptr;
    double m_Time = 0.0;
    /// Counts the jumps of the time, so that firing stops when a callback makes one.
    unsigned m_Jumps = 0;
    float m_Speed = 1.0f;
    float m_Weight = 0.0f;
    bool m_IsActive = false;
};

/// Null stands for a state that could not be made, for want of a clip.
using StateRef = std::shared_ptr<AnimationState>;

} // namespace Quarro
