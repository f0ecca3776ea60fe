/*
 * Builds positional audio sources whose volume follows a curve over distance, expressed as a share
 * of the maximum distance.
 */
#include "client/core/helpers/SoundFade.h"

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::SoundFade {
namespace {

constexpr float SpreadDegrees = 30.0f;

/// Most of the volume goes in the first quarter of the way, as it does in open air.
constexpr float KneeWay = 0.25f;
constexpr float KneeGain = 0.35f;

Curve RollOffCurve(float minDistance, float maxDistance)
{
    // With equal distances `start` and `knee` would both be 1 and the slope would divide by zero.
    // The single key keeps full gain instead.
    if (minDistance >= maxDistance)
        return {{0.0f, 1.0f}};

    const float start = minDistance / maxDistance;
    const float knee = Math::Lerp(start, 1.0f, KneeWay);
    // The mean of the slopes on either side, so that the curve bends smoothly through the knee.
    // For 10 and 100 metres `start` is 0.1, `knee` is 0.325, and the slopes of about -2.89 and
    // -0.52 give -1.70.
    const float slope = ((KneeGain - 1.0f) / (knee - start) - KneeGain / (1.0f - knee)) / 2.0f;
    return {{start, 1.0f}, {knee, KneeGain, slope, slope}, {1.0f, 0.0f}};
}

} // namespace

AudioSource& AddSource(SceneObject& object, float minDistance, float maxDistance)
{
    auto& source = object.AddComponent<AudioSource>();
    source.IsPositional = true;
    source.SpreadDegrees = SpreadDegrees;
    source.MaxDistance = maxDistance;
    source.RollOff = RollOffCurve(minDistance, maxDistance);
    return source;
}

} // namespace Quarro::SoundFade
