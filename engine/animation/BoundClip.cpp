/*
 * Matches a clip's tracks to bones once, then samples them by normalised time. The root's track is
 * kept apart: Sample leaves the root alone, and Travel turns its track into motion. Until Bind has
 * run, Sample writes nothing and Travel gives no motion.
 */
#include "engine/animation/BoundClip.h"

#include <algorithm>
#include <cmath>

namespace Quarro {

void BoundClip::Bind(const Skeleton& skeleton, const std::vector<bool>& mask)
{
    // A state that moves to another layer is bound again, perhaps under another mask.
    m_Channels.clear();
    m_RootTrack = nullptr;
    for (const AnimationTrack& track : m_Clip->Tracks) {
        const std::optional<std::size_t> bone = skeleton.Find(track.Node);
        if (!bone || !mask[*bone])
            continue;
        if (track.Node == Skeleton::RootName)
            m_RootTrack = &track;
        else
            m_Channels.push_back({*bone, &track});
    }
}

void BoundClip::Sample(double time, std::span<BonePose> pose) const
{
    const float seconds = SecondsAt(time);
    for (const auto& [bone, track] : m_Channels) {
        if (!track->Translation.Empty())
            pose[bone].Position = track->Translation.Sample(seconds);
        if (!track->Rotation.Empty())
            pose[bone].Rotation = track->Rotation.Sample(seconds);
        if (!track->Scale.Empty())
            pose[bone].Scale = track->Scale.Sample(seconds);
    }
}

RootMotion BoundClip::Travel(double from, double to) const
{
    // A clip of next to no length must not cost a frame without end.
    constexpr double MostLoops = 64.0;

    if (!m_RootTrack)
        return {};
    // From 0.8 to 2.3 a loop wraps 2 - 0 = 2 times: 0.8 to the end, one whole run, then 0 to 0.3.
    // The cap comes before the cast, so the count fits an int.
    const int loops = m_Clip->Looping ? static_cast<int>(std::min(std::floor(to) - std::floor(from), MostLoops)) : 0;
    RootMotion travel;
    float seconds = SecondsAt(from);
    for (int loop = 0; loop < loops; ++loop) {
        travel = travel.Then(TravelWithin(seconds, m_Clip->Length));
        seconds = 0.0f;
    }
    return travel.Then(TravelWithin(seconds, SecondsAt(to)));
}

float BoundClip::SecondsAt(double time) const
{
    // At time 2.0 a loop is back at its start, not at its end, so Travel passes the clip's Length
    // itself to finish a run.
    const double phase = m_Clip->Looping ? time - std::floor(time) : std::clamp(time, 0.0, 1.0);
    return static_cast<float>(phase) * m_Clip->Length;
}

RootMotion BoundClip::TravelWithin(float fromSeconds, float toSeconds) const
{
    RootMotion travel;
    if (!m_RootTrack->Translation.Empty())
        travel.Translation = m_RootTrack->Translation.Sample(toSeconds) - m_RootTrack->Translation.Sample(fromSeconds);
    if (!m_RootTrack->Rotation.Empty()) {
        // The root's own axes are the modeller's choice, so turns are measured from how the clip begins.
        const KeyFrames<Quat>& keys = m_RootTrack->Rotation;
        // Takes out the turn made between the clip's start and `fromSeconds`. If the root turns
        // about one axis and this step goes from 30 to 40 degrees, the move is turned back by 30
        // and the rotation comes out as 10.
        const Quat undoTurnSoFar = keys.Values.front() * glm::inverse(keys.Sample(fromSeconds));
        travel.Translation = undoTurnSoFar * travel.Translation;
        travel.Rotation = undoTurnSoFar * keys.Sample(toSeconds) * glm::inverse(keys.Values.front());
    }
    return travel;
}

} // namespace Quarro
