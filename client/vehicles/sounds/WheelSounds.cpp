/*
 * Turns the state of the wheels into one skid loop and one rolling loop per soft ground material.
 * In each update CollectWheels sorts the grounded wheels into a skid sum, which it returns, and
 * per-material totals, which it leaves in m_GroundMaterials. UpdateSkid and UpdateGround then set
 * the loops, and UpdateGround empties the totals for the next frame.
 */
#include "client/vehicles/sounds/WheelSounds.h"

#include "client/vehicles/wheeled/WheelPhysics.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"
#include "client/world/configs/GroundMaterial.h"
#include "engine/assets/Assets.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::Vehicles {
namespace {

constexpr float MaxDistance = 100.0f;

/// Slips are in m/s. Two wheels in a full skid are as loud as it gets.
constexpr float SkidMinSlip = 2.0f;
constexpr float SkidMaxSlip = 7.0f;
constexpr float SkidPerWheel = 0.5f;
constexpr float SkidMinPitch = 0.9f;
constexpr float SkidMaxPitch = 0.8f;
constexpr float SkidMaxVolume = 0.75f;
constexpr float SkidRatioChangeRate = 40.0f;
/// A skid that is no louder than this has no source.
constexpr float OptimizationLevel = 0.05f;

/// Speeds are in m/s. Between the cut-out and the minimum, pitch and volume rise from nothing.
constexpr float GroundAudioCutoutSpeed = 0.02f;
constexpr float GroundAudioMinSpeed = 1.0f;
constexpr float GroundAudioMaxSpeed = 20.0f;
constexpr float GroundAudioMinPitch = 0.3f;
constexpr float GroundAudioMaxPitch = 2.5f;
constexpr float GroundAudioMinVolume = 0.3f;
constexpr float GroundAudioMaxVolume = 0.6f;

} // namespace

void WheelSounds::OnStart()
{
    m_Holder = &SceneObject::Create("Wheels Sounds", &Object());
    m_SkidAudioClip = Assets::Load<AudioClip>("Assets/Sounds/Vehicle/Common/Skid.wav");
}

void WheelSounds::OnUpdate()
{
    UpdateSkid(CollectWheels());

    // Materials that no wheel touched in this frame go, and their loops with them. This must stay
    // between collecting and updating, as UpdateGround divides by the number of wheels.
    std::erase_if(m_GroundMaterials, [](const auto& entry) { return entry.second.Wheels == 0; });
    for (auto& [material, ground] : m_GroundMaterials)
        UpdateGround(*material, ground);
}

float WheelSounds::CollectWheels()
{
    float skid = 0.0f;
    for (const WheelPhysics* wheel : m_Physics.Wheels) {
        if (!wheel->IsGrounded())
            continue;

        const auto& material = wheel->GroundMaterial;
        // Ground without a material counts as hard. Soft ground without a sound adds nothing,
        // neither skid nor rolling.
        if (!material || material->SurfaceType == Configs::SurfaceType::Hard) {
            // A slip of 4.5 m/s is halfway from 2 to 7, so that wheel adds 0.5 * 0.5 = 0.25.
            skid += Math::InverseLerp(SkidMinSlip, SkidMaxSlip, wheel->CombinedTireSlip) * SkidPerWheel;
        } else if (material->Sound) {
            GroundInfo& ground = m_GroundMaterials[material];
            // Slip adds to the speed, so a wheel that stands still but slips by 3 m/s along y
            // counts as 3 m/s and is heard.
            ground.Speed += glm::length(wheel->Velocity()) + std::abs(wheel->TireSlip().y);
            ++ground.Wheels;
        }
    }
    return skid;
}

void WheelSounds::UpdateSkid(float skid)
{
    // Smooths over short jumps in slip: a frame of 0.01 s covers 0.4 of the gap to the new value.
    m_SkidRatio = Math::Lerp(m_SkidRatio, skid, Time::Delta() * SkidRatioChangeRate);
    // Four wheels in a full skid sum to 2, so the ratio is clamped before it is scaled. The loop
    // needs a ratio above about 0.067, since 0.067 * 0.75 is 0.05.
    const float volume = Math::Clamp01(m_SkidRatio) * SkidMaxVolume;
    if (volume <= OptimizationLevel) {
        m_SkidAudioSource.Remove();
        return;
    }

    AudioSource& source = m_SkidAudioSource.Require(*m_Holder, MaxDistance, m_SkidAudioClip.Get());
    source.Pitch = Math::Lerp(SkidMinPitch, SkidMaxPitch, m_SkidRatio);
    source.Volume = volume;
}

void WheelSounds::UpdateGround(const Configs::GroundMaterial& material, GroundInfo& ground)
{
    // The mean speed of the wheels on this ground. Both totals are reset as they are read, or the
    // next frame would add to them and the entry would never be erased.
    const float speed = std::exchange(ground.Speed, 0.0f) / static_cast<float>(std::exchange(ground.Wheels, 0));
    if (speed <= GroundAudioCutoutSpeed) {
        // The entry itself stays while wheels stand on the ground; only its source goes.
        ground.Loop.Remove();
        return;
    }

    const float fadeIn = Math::InverseLerp(GroundAudioCutoutSpeed, GroundAudioMinSpeed, speed);
    const float pace = Math::InverseLerp(GroundAudioMinSpeed, GroundAudioMaxSpeed, speed);
    AudioSource& source = ground.Loop.Require(*m_Holder, MaxDistance, material.Sound);
    // Wheels at 1.5 and 0.5 m/s average 1 m/s, where fadeIn is 1 and pace is 0, giving pitch 0.3
    // and volume 0.3.
    source.Pitch = fadeIn * Math::Lerp(GroundAudioMinPitch, GroundAudioMaxPitch, pace);
    source.Volume = fadeIn * Math::Lerp(GroundAudioMinVolume, GroundAudioMaxVolume, pace);
}

} // namespace Quarro::Vehicles
