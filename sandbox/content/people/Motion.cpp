/*
 * Builds motions as functions from phase to pose. `Once` and `Looped` hand their keys to a curve
 * that finds the two keys around a phase and blends them number by number, through a flat list of
 * pointers into a pose. `With` and `Mirrored` wrap an existing function in another, so poses are
 * worked out when `At` is called. The curve needs at least two keys, in rising order of phase.
 */
#include "sandbox/content/people/Motion.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quarro::Sandbox::People {

namespace {

/// Every number of a pose, in one fixed order.
std::vector<float*> ChannelsOf(Pose& pose)
{
    // The pointers lead into the caller's pose and are matched between poses by index. A field
    // missing from this list would keep the earlier key's value through the whole span.
    std::vector<float*> channels = {&pose.Heading, &pose.HeadSteadiness};
    std::vector<Vec3*> vectors = {&pose.RootPosition, &pose.PelvisPosition, &pose.PelvisAngles, &pose.SpineAngles,
                                  &pose.HeadAngles};
    for (const Side side : BothSides) {
        for (Limb* limb : {&pose.ArmLimbs[side], &pose.LegLimbs[side]}) {
            channels.insert(channels.end(), {&limb->Swing, &limb->Spread, &limb->Twist, &limb->Bend, &limb->Curl,
                                             &limb->PinWeight, &limb->AimWeight});
            vectors.insert(vectors.end(), {&limb->Tip, &limb->WeightedPin, &limb->Aim});
        }
    }
    for (Vec3* vector : vectors)
        channels.insert(channels.end(), {&vector->x, &vector->y, &vector->z});
    return channels;
}

using Channels = std::vector<float>;

/// A monotone cubic through every channel of the keys.
class KeyCurve {
public:
    KeyCurve(std::vector<Key> keys, bool loops) : m_Keys(std::move(keys)), m_Loops(loops) {}

    Pose operator()(float phase) const
    {
        std::size_t from = 0;
        // Stops at the last pair, so that `from + 1` exists even at phase 1. With keys at 0, 0.42
        // and 1, phase 0.5 starts from the second key and t is 0.08 / 0.58, about 0.14.
        while (from + 2 < m_Keys.size() && phase > m_Keys[from + 1].Phase)
            ++from;
        const float span = m_Keys[from + 1].Phase - m_Keys[from].Phase;
        const float t = std::clamp((phase - m_Keys[from].Phase) / span, 0.0f, 1.0f);

        Pose pose = m_Keys[from].Struck;
        const std::vector<float*> channels = ChannelsOf(pose);
        const Channels end = Values(from + 1);
        const Channels startSlopes = Tangents(from);
        const Channels endSlopes = Tangents(from + 1);
        // A cubic Hermite curve. The slopes are per unit of phase, hence the factor `span`.
        for (std::size_t i = 0; i < channels.size(); ++i) {
            *channels[i] += (end[i] - *channels[i]) * t * t * (3.0f - 2.0f * t) +
                            span * t * (1.0f - t) * (startSlopes[i] * (1.0f - t) - endSlopes[i] * t);
        }

        for (const Side side : BothSides) {
            const float lift = StepHeight(m_Keys[from].Struck.LegLimbs[side], m_Keys[from + 1].Struck.LegLimbs[side]);
            // The sine is zero at both keys, so the arch leaves them as struck. The pin needs no
            // scaling by its weight, since the lift is zero unless both keys pin the foot fully.
            pose.LegLimbs[side].WeightedPin.y += lift * std::sin(Math::Pi * t);
        }
        return pose;
    }

private:
    static float StepHeight(const Limb& from, const Limb& to)
    {
        constexpr float ShortestStep = 0.13f; // Rising onto the ball moves the ankle almost this far.
        constexpr float HeightPerMetre = 0.22f;
        constexpr float HighestStep = 0.1f;
        const Vec3 move = to.WeightedPin - from.WeightedPin;
        const float length = std::hypot(move.x, move.z);
        if (from.PinWeight < 1.0f || to.PinWeight < 1.0f || length < ShortestStep)
            return 0.0f;
        // A move of 0.3 m rises 0.066 m; the cap takes over from about 0.45 m.
        return std::min(length * HeightPerMetre, HighestStep);
    }

    Channels Values(std::size_t key) const
    {
        Pose pose = m_Keys[key].Struck;
        Channels values;
        for (const float* channel : ChannelsOf(pose))
            values.push_back(*channel);
        return values;
    }

    Channels Slopes(std::size_t from) const
    {
        Channels slopes = Values(from + 1);
        const Channels start = Values(from);
        for (std::size_t i = 0; i < slopes.size(); ++i)
            slopes[i] = (slopes[i] - start[i]) / (m_Keys[from + 1].Phase - m_Keys[from].Phase);
        return slopes;
    }

    /// The harmonic mean of the slopes on both sides, and flat where a channel turns round or rests.
    Channels Tangents(std::size_t key) const
    {
        const std::size_t last = m_Keys.size() - 1;
        // The neighbours wrap round the ends, so the first and last keys of a loop get equal
        // tangents and the seam does not jerk.
        const Channels before = Slopes(key == 0 ? last - 1 : key - 1);
        const Channels after = Slopes(key == last ? 0 : key);
        Channels tangents(before.size(), 0.0f);
        if (!m_Loops && (key == 0 || key == last))
            return tangents;
        for (std::size_t i = 0; i < tangents.size(); ++i) {
            // Slopes of 1 and 3 give 1.5. The mean stays below twice the smaller slope, which
            // prevents overshoot, and the test keeps the divisor away from zero.
            if (before[i] * after[i] > 0.0f)
                tangents[i] = 2.0f * before[i] * after[i] / (before[i] + after[i]);
        }
        return tangents;
    }

    std::vector<Key> m_Keys;
    bool m_Loops;
};

} // namespace

Motion Motion::Mirrored() const
{
    return With(&Pose::Mirrored);
}

Motion Motion::With(std::function<Pose(const Pose&)> change) const
{
    // `At` is copied, so the result does not depend on this motion staying alive. `change` sees
    // the blended pose, not the keys.
    return {Seconds, Loops, [at = At, change = std::move(change)](float phase) { return change(at(phase)); }};
}

Motion Once(float seconds, std::vector<Key> keys)
{
    return {seconds, false, KeyCurve(std::move(keys), false)};
}

Motion Looped(float seconds, std::vector<Key> keys)
{
    // The new key is complete before the vector grows, so the reference to the front is no longer
    // needed by then.
    keys.push_back({1.0f, keys.front().Struck});
    return {seconds, true, KeyCurve(std::move(keys), true)};
}

Motion Held(const Pose& pose)
{
    constexpr float BreathSeconds = 3.2f;
    Pose inhaled = pose;
    inhaled.SpineAngles.x -= 1.6f;
    inhaled.PelvisPosition.y += 0.002f;
    for (Limb& arm : inhaled.ArmLimbs)
        arm.Spread += 1.2f;
    // Breathes in for 0.42 of the cycle, about 1.3 s, and out for the remaining 1.9 s. Pins are
    // the same in both keys, so planted feet stay put.
    return Looped(BreathSeconds, {{0.0f, pose}, {0.42f, inhaled}});
}

} // namespace Quarro::Sandbox::People
