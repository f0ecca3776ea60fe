/*
 * Plays an engine as a set of loops whose volume and pitch follow the engine's load and the gas
 * pedal. OnUpdateJob turns both into numbers and a common volume factor, and OnUpdateMainThread
 * reads those to drive one loop per layer type and the mixer. Both do nothing until
 * AwaitSoundGroup has stored a loaded group. LoadSoundGroup makes the holder before it starts that
 * load, so UpdateLayer can rely on m_Holder.
 */
#include "client/vehicles/sounds/EngineSound.h"

#include "client/core/Game.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/vehicles/IVehicleOccupant.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioMixer.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::Vehicles {
namespace {

using Configs::EngineSoundGroup;
using Configs::EngineSoundType;

constexpr float Volume = 0.35f;
constexpr float ReverseVolume = 0.175f;
/// A layer that is no louder than this has no source.
constexpr float OptimizationLevel = 0.01f;
/// The share per second by which the smoothed throttle follows the pedal.
constexpr float EngineLoadSimulationSpeed = 10.0f;

/// Other people's engines are always somewhat muffled.
constexpr float RemoteOpenness = 0.3f;

void ShapeTone(AudioMixer& mixer, float openness)
{
    mixer.SetParameter("LowFrequency", 1.2f);
    mixer.SetParameter("HighFrequency", 0.9f);
    mixer.SetParameter("MedFrequency", 1.0f);
    mixer.SetParameter("OffLoadSimulation", openness);
}

} // namespace

void EngineSound::OnStart()
{
    if (!m_Vehicle.ModelInfo->EngineSound.Group)
        Game::SendWarning("Not found engine sound for vehicle: {0}", m_Vehicle.ModelInfo->Name);
    LoadSoundGroup();
}

void EngineSound::OnDestroy()
{
    if (m_Holder)
        m_Holder->Destroy();
}

void EngineSound::LoadSoundGroup()
{
    const std::optional<std::string>& name = m_Vehicle.ModelInfo->EngineSound.Group;
    if (!name)
        return;

    if (!m_Holder) {
        m_Holder = &SceneObject::Create("Engine Sounds", &Object());
        m_AudioMixerHandle = Assets::Load<AudioMixer>("Assets/Audio/VehicleEngine.mixer");
        m_RemoteAudioMixerHandle = Assets::Load<AudioMixer>("Assets/Audio/VehicleEngineRemote.mixer");
    }
    // Drops a load that is still under way, so that an earlier, slower one can't finish last and
    // replace the group asked for now.
    StopRoutines();
    Start(AwaitSoundGroup(*name));
}

// The name is taken by value because the routine runs on after its caller has returned, when the
// model's own string may have changed.
Routine EngineSound::AwaitSoundGroup(std::string name)
{
    const auto handle =
        Assets::Load<EngineSoundGroup>("Assets/Configs/Vehicle Engine Sounds/Groups/" + name + ".asset");
    if (std::shared_ptr<EngineSoundGroup> group = co_await handle.Loaded()) {
        m_SoundGroup = std::move(group);
        // Loops are keyed by layer type and keep the clip they were made with, so the old ones
        // must go for the new group's clips to be heard.
        m_Audio.clear();
    }
}

bool EngineSound::IsSounding() const
{
    // A group whose DeactiveLoadVolumeCurve has no keys counts as silent, which also keeps
    // OnUpdateJob from evaluating that empty curve.
    return IsLive() && m_SoundGroup && !m_SoundGroup->DeactiveLoadVolumeCurve.Keys().empty();
}

void EngineSound::OnUpdateJob(float deltaTime)
{
    if (!IsSounding())
        return;

    const WheeledVehiclePhysics& physics = m_Vehicle.Physics();
    // At 0.02 s per step the value covers a fifth of the remaining way: 0, 0.2, 0.36 and so on
    // after the pedal goes down.
    m_ThrottleLoad =
        Math::Lerp(m_ThrottleLoad, physics.IsGasPressing() ? 1.0f : 0.0f, deltaTime * EngineLoadSimulationSpeed);
    m_EngineLoad = physics.Engine()->Load();
    // Blends between the curves for a released and a pressed pedal, both read at the same load, so
    // pressing the gas changes loudness gradually.
    m_ThrottleVolumeMultiplier = Math::Lerp(m_SoundGroup->DeactiveLoadVolumeCurve.Evaluate(m_EngineLoad),
                                            m_SoundGroup->ActiveLoadVolumeCurve.Evaluate(m_EngineLoad), m_ThrottleLoad);
}

void EngineSound::OnUpdateMainThread()
{
    if (!IsSounding())
        return;

    const bool isOurs = IsLocalPlayersVehicle();
    // Chosen anew in each update, so the sound moves to the other mixer when the local player gets
    // in or out. It may be null, in which case the loops still play and only the shaping is left
    // out.
    const std::shared_ptr<AudioMixer> mixer = (isOurs ? m_AudioMixerHandle : m_RemoteAudioMixerHandle).Get();
    for (const Configs::EngineSoundConfig& layer : m_SoundGroup->Sounds) {
        if (layer.Type != EngineSoundType::MaxRPM)
            UpdateLayer(layer, mixer);
    }
    if (mixer)
        ShapeTone(*mixer, isOurs ? Math::Clamp01(m_ThrottleVolumeMultiplier) : RemoteOpenness);
}

bool EngineSound::IsLocalPlayersVehicle() const
{
    return Pools::Players().LocalOccupant().Vehicle() == &m_Vehicle;
}

float EngineSound::GlobalVolume(EngineSoundType type) const
{
    switch (type) {
    case EngineSoundType::Aggressive:
        return m_Vehicle.ModelInfo->EngineSound.Aggressive * Volume;
    case EngineSoundType::Reverse:
        // Outside reverse gear this gives 0, which makes UpdateLayer remove the reverse loop
        // altogether.
        return m_Vehicle.Physics().Transmission()->GearRatio() < 0.0f ? ReverseVolume : 0.0f;
    default:
        return Volume;
    }
}

void EngineSound::UpdateLayer(const Configs::EngineSoundConfig& layer, const std::shared_ptr<AudioMixer>& mixer)
{
    // With a curve value of 0.8, an Aggressive setting of 0.5 and a throttle factor of 1, an
    // aggressive layer gets 0.8 * 0.5 * 0.35 = 0.14, well above the level at which it loses its
    // source.
    const float volume =
        layer.VolumeCurve.Evaluate(m_EngineLoad) * GlobalVolume(layer.Type) * m_ThrottleVolumeMultiplier;
    VehicleLoop& loop = m_Audio[layer.Type];
    // Written as a negation so that a volume that is not a number also removes the loop.
    if (!(volume > OptimizationLevel)) {
        loop.Remove();
    } else if (AudioSource* source = loop.Source()) {
        source->Mixer = mixer;
        source->Volume = volume;
        source->Pitch = layer.PitchCurve.Evaluate(m_EngineLoad) * m_Vehicle.ModelInfo->EngineSound.Pitch;
    } else {
        // The new source stays at volume 0 until the next update, which finds it and sets its
        // volume and pitch.
        loop.Require(*m_Holder, MaxDistance, layer.Clip, mixer);
    }
}

} // namespace Quarro::Vehicles
