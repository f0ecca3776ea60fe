#include "client/audio/AudioManager.h"

#include "client/core/helpers/DelayedDestroy.h"
#include "client/vehicles/VehicleManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::AudioManager {
namespace {

constexpr float SpreadDegrees = 30.0f;

/// Most of the volume goes in the first quarter of the way, as it does in open air.
constexpr float KneeWay = 0.25f;
constexpr float KneeGain = 0.35f;

Curve RollOffCurve(float minDistance, float maxDistance)
{
    if (minDistance >= maxDistance)
        return {{0.0f, 1.0f}};

    const float start = minDistance / maxDistance;
    const float knee = Math::Lerp(start, 1.0f, KneeWay);
    const float slope = ((KneeGain - 1.0f) / (knee - start) - KneeGain / (1.0f - knee)) / 2.0f;
    return {{start, 1.0f}, {knee, KneeGain, slope, slope}, {1.0f, 0.0f}};
}

} // namespace

Task<void> LoadSounds()
{
    return Vehicles::VehicleManager::LoadSounds();
}

AudioSource& CreateAudioSource(SceneObject& object, float minDistance, float maxDistance)
{
    auto& source = object.AddComponent<AudioSource>();
    source.IsPositional = true;
    source.SpreadDegrees = SpreadDegrees;
    source.MaxDistance = maxDistance;
    source.RollOff = RollOffCurve(minDistance, maxDistance);
    return source;
}

void PlaySound(std::shared_ptr<const AudioClip> clip, const Vec3& position, const Vec3& direction, float volume,
               float minDistance, float maxDistance, SceneObject* parent)
{
    if (!clip)
        return;

    SceneObject& object = SceneObject::Create(clip->Name);
    object.SetPose(position, Math::LookRotation(direction));
    object.SetParent(parent);
    object.AddComponent<DelayedDestroy>().DelayTime = clip->Length();

    AudioSource& source = CreateAudioSource(object, minDistance, maxDistance);
    source.SetClip(std::move(clip));
    source.Volume = volume;
    source.Play();
}

} // namespace Quarro::AudioManager
