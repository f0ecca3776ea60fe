/*
 * Plays a clip once by building a throwaway scene object around it, which holds the audio source
 * and a timer set to the clip's length, so callers get nothing back to keep or free; the fade
 * curve and the vehicles' sounds are delegated to their own modules.
 */
#include "client/audio/AudioManager.h"

#include "client/core/helpers/DelayedDestroy.h"
#include "client/core/helpers/SoundFade.h"
#include "client/vehicles/VehicleManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::AudioManager {

Task<void> LoadSounds()
{
    return Vehicles::VehicleManager::LoadSounds();
}

AudioSource& CreateAudioSource(SceneObject& object, float minDistance, float maxDistance)
{
    return SoundFade::AddSource(object, minDistance, maxDistance);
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
    // Moved only now: the name and the length had to be read from the clip first.
    source.SetClip(std::move(clip));
    source.Volume = volume;
    source.Play();
}

} // namespace Quarro::AudioManager
