#include "engine/animation/AnimationLayer.h"

#include "engine/animation/AvatarMask.h"

#include <algorithm>
#include <utility>

namespace Quarro {

namespace {

/// Parameters ease towards their targets without ever arriving; a clip with less say than this is not sampled.
constexpr float NegligibleWeight = 1e-3f;

class ClipState final : public AnimationState {
public:
    explicit ClipState(ClipRef clip) : m_Clip(clip.get()) { AddPart(std::move(clip), 1.0f); }

    bool Plays(const ClipRef& clip) const { return m_Clip == clip.get(); }

private:
    const AnimationClip* m_Clip;
};

/// The poses that blending a layer passes through. Each character is blended by one worker at a time, so each worker
/// keeps its own: a crowd then blends in a few that stay in the cache, where each layer of each character kept two.
struct BlendScratch {
    std::vector<BonePose> Sample;
    std::vector<BonePose> Mixed;
};

BlendScratch& ScratchOfThisThread()
{
    thread_local BlendScratch scratch;
    return scratch;
}

bool IsStateOf(const StateRef& state, const ClipRef& clip)
{
    const auto* clipState = dynamic_cast<const ClipState*>(state.get());
    return clipState && clipState->Plays(clip);
}

void BlendPose(std::span<BonePose> pose, std::span<const BonePose> other, float share)
{
    if (share >= 1.0f) {
        std::ranges::copy(other, pose.begin());
        return;
    }
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        pose[bone].Position = Math::LerpUnclamped(pose[bone].Position, other[bone].Position, share);
        pose[bone].Rotation = Math::Lerp(pose[bone].Rotation, other[bone].Rotation, share);
        pose[bone].Scale = Math::LerpUnclamped(pose[bone].Scale, other[bone].Scale, share);
    }
}

} // namespace

AnimationLayer::AnimationLayer(const Skeleton& skeleton, const AvatarMask* mask)
    : m_Skeleton(skeleton), m_Mask(mask ? mask->Cover(skeleton) : std::vector<bool>(skeleton.Bones.size(), true))
{
    const std::optional<std::size_t> root = skeleton.Find(Skeleton::RootName);
    m_MovesRoot = root && m_Mask[*root];
}

AnimationLayer::~AnimationLayer()
{
    while (!m_Playing.empty())
        Release(*m_Playing.back());
}

StateRef AnimationLayer::Play(const ClipRef& clip, float fadeSeconds, PlayFrom from)
{
    if (!clip)
        return nullptr;
    std::erase_if(m_ClipStates, [](const auto& state) { return state.expired(); });
    for (const auto& known : m_ClipStates) {
        if (StateRef state = known.lock(); IsStateOf(state, clip))
            return Play(std::move(state), fadeSeconds, from);
    }
    const StateRef state = std::make_shared<ClipState>(clip);
    m_ClipStates.push_back(state);
    return Play(state, fadeSeconds, from);
}

StateRef AnimationLayer::Play(StateRef state, float fadeSeconds, PlayFrom from)
{
    if (!state)
        return nullptr;
    if (state != m_Current || from == PlayFrom::Start)
        Deactivate();
    Adopt(state);
    m_Current = state;
    state->m_IsActive = true;
    if (from == PlayFrom::Start)
        state->SetNormalizedTime(0.0f);

    // With nothing showing there is nothing to cross-fade from: only the layer fades in.
    if (m_Playing.size() == 1)
        state->m_Weight = 1.0f;
    StartFade(fadeSeconds);
    return state;
}

void AnimationLayer::FadeOut(float fadeSeconds)
{
    Deactivate();
    StartFade(fadeSeconds);
}

bool AnimationLayer::IsPlaying(const ClipRef& clip) const
{
    return IsStateOf(m_Current, clip);
}

void AnimationLayer::Bind(AnimationState& state) const
{
    for (AnimationState::Part& part : state.m_Parts)
        part.Source.Bind(m_Skeleton, m_Mask);
}

void AnimationLayer::Adopt(const StateRef& state)
{
    if (state->m_Layer == this)
        return;
    if (state->m_Layer)
        state->m_Layer->Release(*state);
    Bind(*state);
    state->m_Layer = this;
    m_Playing.push_back(state);
}

void AnimationLayer::Release(AnimationState& state)
{
    if (m_Current.get() == &state)
        m_Current.reset();
    state.ClearEvents();
    state.m_IsActive = false;
    state.m_Layer = nullptr;
    state.m_Weight = 0.0f;
    state.m_Time = 0.0;
    std::erase_if(m_Playing, [&](const StateRef& playing) { return playing.get() == &state; });
}

void AnimationLayer::Deactivate()
{
    if (const StateRef replaced = std::exchange(m_Current, nullptr)) {
        replaced->m_IsActive = false;
        replaced->DropEvents();
    }
}

void AnimationLayer::StartFade(float seconds)
{
    if (seconds > 0.0f)
        m_FadeSpeed = 1.0f / seconds;
    else
        Fade(1.0f);
}

void AnimationLayer::Fade(float step)
{
    m_Weight = Math::MoveTowards(m_Weight, m_Current ? 1.0f : 0.0f, step);
    for (std::size_t index = m_Playing.size(); index-- > 0;) {
        AnimationState& state = *m_Playing[index];
        // While the whole layer fades out, its states keep their shares of it.
        if (m_Current)
            state.m_Weight = Math::MoveTowards(state.m_Weight, state.m_IsActive ? 1.0f : 0.0f, step);
        if (!state.m_IsActive && (state.m_Weight <= 0.0f || m_Weight <= 0.0f))
            Release(state);
    }
}

/// Visits each clip that has a say, with its state and its share of the clips visited so far. Blending each into
/// the running result by that share gives the weighted mean, even where the weights do not add up to 1.
template <typename Visit>
void AnimationLayer::ForEachClip(Visit visit) const
{
    float total = 0.0f;
    for (const StateRef& state : m_Playing) {
        for (const AnimationState::Part& part : state->m_Parts) {
            const float weight = state->m_Weight * part.Weight;
            if (weight < NegligibleWeight)
                continue;
            total += weight;
            visit(*state, part.Source, weight / total);
        }
    }
}

RootMotion AnimationLayer::Advance(float seconds)
{
    Fade(seconds * m_FadeSpeed);

    const auto timeAfter = [seconds](const AnimationState& state) {
        return state.m_Time + seconds * state.m_Speed * state.Frequency();
    };
    RootMotion travel;
    ForEachClip([&](const AnimationState& state, const BoundClip& clip, float share) {
        travel = travel.BlendedTowards(clip.Travel(state.m_Time, timeAfter(state)), share);
    });
    for (const StateRef& state : m_Playing)
        state->m_Time = timeAfter(*state);
    return travel;
}

void AnimationLayer::FireEvents()
{
    if (const StateRef state = m_Current)
        state->FireDueEvents();
}

bool AnimationLayer::Blend(std::span<BonePose> pose, float weight)
{
    bool shows = false;
    BlendScratch& scratch = ScratchOfThisThread();
    scratch.Mixed.resize(pose.size());
    ForEachClip([&](const AnimationState& state, const BoundClip& clip, float share) {
        // What a clip leaves alone shows the layers below. The first clip's share is whole, so what the scratch held
        // before never shows.
        scratch.Sample.assign(pose.begin(), pose.end());
        clip.Sample(state.m_Time, scratch.Sample);
        BlendPose(scratch.Mixed, scratch.Sample, share);
        shows = true;
    });
    if (shows)
        BlendPose(pose, scratch.Mixed, weight);
    return shows;
}

} // namespace Quarro
