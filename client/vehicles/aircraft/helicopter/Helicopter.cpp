/*
 * Prepares a helicopter model for the flight code in HelicopterPhysics: it fits mass, lift and
 * torque to the handling, adds colliders for the feet, registers the rotors and loads the engine
 * sound. OnCreate makes the point at which the lift acts, which the later steps need. OnStart does
 * its own tuning first and then hands over to HelicopterPhysics::OnStart, which sets `m_Started`
 * and so lets the fixed steps begin.
 */
#include "client/vehicles/aircraft/helicopter/Helicopter.h"

#include "client/core/helpers/F.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/aircraft/helicopter/PartControllers.h"
#include "client/vehicles/parts/NamedParts.h"
#include "engine/assets/Assets.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

#include <array>

namespace Quarro::Vehicles::Controllers {
namespace {

// For each kilogram of the handling's mass.
constexpr float SpareLift = 1.6f;
// Per kilogram as well, so a heavier helicopter gets proportionally stronger steering and
// levelling.
constexpr float TorqueMultiplier = 0.1f;

constexpr float LevellingGain = 50.0f;
// The smoothing time of a climb in the air. Leaving the ground takes three times as long, so 3
// seconds.
constexpr float SecondsToClimb = 1.0f;
constexpr float Drag = 0.1f;
constexpr float AngularDrag = 1.0f;

// Degrees per second.
constexpr float MainRotorSpeed = 1000.0f;
// About 4.2 turns per second, against 2.8 for the main rotor.
constexpr float TailRotorSpeed = 1500.0f;

// Metres.
constexpr float FootRadius = 0.4f;
constexpr float SoundMinDistance = 2.0f;
constexpr float SoundMaxDistance = 100.0f;

constexpr std::array<std::string_view, 4> FootNames{"wheel_lb_dummy", "wheel_rf_dummy", "wheel_rb_dummy",
                                                    "wheel_lf_dummy"};
/// Shown only while the rotors are not spinning.
constexpr std::array<std::string_view, 2> BlurredRotorNames{"moving_rotor", "moving_rotor2"};

void HideBlurredRotor(SceneObject& part)
{
    if (std::ranges::count(BlurredRotorNames, part.Name()) > 0)
        part.SetActive(false);
}

void AddFoot(SceneObject& part)
{
    if (std::ranges::count(FootNames, part.Name()) > 0) {
        part.AddComponent<SphereCollider>().SetRadius(FootRadius);
        part.SetLayer(Layer::Vehicle);
    }
}

} // namespace

void Helicopter::OnCreate()
{
    BaseVehicle::OnCreate();
    // Must exist before a handling is applied, since OnHandlingsUpdate moves it to the centre of
    // mass.
    m_LiftApplyPoint = &SceneObject::Create("COM", &Object());
}

void Helicopter::OnHandlingsUpdate()
{
    const float mass = Handling().Mass;
    Body().SetMass(mass);
    Body().SetCenterOfMass(Handling().CenterOfMass);
    Body().SetInterpolated(true);
    m_LiftApplyPoint->SetLocalPosition(Handling().CenterOfMass);

    // A mass of 1000 kg gives 1600 N above or below the weight, and torque multipliers of 100.
    Lift.AdditionalLiftThrust = SpareLift * mass;
    pitchMultiplier = rotationMultiplier = TorqueMultiplier * mass;
    // The lift's targets depend on the mass and the extra thrust, so both are set by now. Before
    // the start this is skipped, as HelicopterPhysics::OnStart calculates them itself.
    if (m_Started)
        UpdateLift();
}

void Helicopter::OnStart()
{
    // Every foot and every blurred rotor of these names is rigged, and one warning tells of those that are missing.
    NamedParts parts(Object());
    for (const std::string_view name : FootNames)
        parts.Require(name);
    for (const std::string_view name : BlurredRotorNames)
        parts.Require(name);
    Object().ForEachInTree(AddFoot, Inactive::Skip);
    SetupRotors(parts);
    // Comes after SetupRotors, which requires two more parts, so that the warning covers them too.
    parts.WarnOfMissing();
    // The clip loads in the background, and the helicopter can fly before it arrives.
    Start(LoadSound());

    AutomaticStablizingAngle = LevellingGain;
    Lift.acceleratingTime = SecondsToClimb;
    Body().SetAngularDrag(AngularDrag);
    Body().SetDrag(Drag);
    HelicopterPhysics::OnStart();
}

// The rotors go into the object's PartControllers, the component that HelicopterPhysics::OnStart
// fetches and then turns on each step.
void Helicopter::SetupRotors(NamedParts& parts)
{
    F::GetOrAddComponent<PartControllers>(Object()).propellers = {
        {parts.Require("static_rotor"), Axis::Up, MainRotorSpeed},
        {parts.Require("static_rotor2"), Axis::Right, TailRotorSpeed},
    };
    Object().ForEachInTree(HideBlurredRotor, Inactive::Skip);
}

Routine Helicopter::LoadSound()
{
    const auto loading = Assets::Load<AudioClip>("Assets/Sounds/Vehicle/98/Engine.wav");
    const std::shared_ptr<AudioClip> clip = co_await loading.Loaded();
    // If the load fails, `Sound` is not set here and CalculateLift leaves out the audio.
    if (!clip)
        co_return;

    Sound = &VehicleManager::CreateAudioSource(Object(), SoundMinDistance, SoundMaxDistance);
    Sound->SetClip(clip);
    Sound->Play();
}

} // namespace Quarro::Vehicles::Controllers
