/*
 * Owns at most one audio source, which Require makes on demand and Remove destroys.
 */
#include "client/vehicles/sounds/VehicleLoop.h"

#include "client/vehicles/BaseVehicle.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::Vehicles {

AudioSource* VehicleLoop::Source() const
{
    return m_Source.Get();
}

AudioSource& VehicleLoop::Require(SceneObject& holder, float maxDistance, std::shared_ptr<const AudioClip> clip,
                                  std::shared_ptr<AudioMixer> mixer)
{
    // The arguments count only when a source is made. While one exists, another clip or mixer
    // passed here has no effect; call Remove first to change the clip.
    if (!m_Source)
        m_Source = &Controllers::BaseVehicle::CreateAudioSource(holder, maxDistance, std::move(clip), std::move(mixer));
    return *m_Source;
}

void VehicleLoop::Remove()
{
    // The handle is emptied before the source is destroyed, so a second Remove, such as the
    // destructor's, does nothing.
    if (AudioSource* source = std::exchange(m_Source, nullptr).Get())
        source->Destroy();
}

} // namespace Quarro::Vehicles
