/*
 * Finds the parts of an aeroplane model by name, puts wheels, engine, propellers and hinged
 * surfaces on them, and hands them to the base controller through its lists. `Assemble` is a
 * coroutine that sets the order: gear first, then a check that the model can fly, a wait for the
 * engine sound, the engine, the surfaces, and last the base class's start. Until that start no
 * aircraft physics runs. Forces and torques are multiples of the handling's mass, set in
 * `OnHandlingsUpdate` and, for a newly built engine, in `SetupEngine`.
 */
#include "client/vehicles/aircraft/airplane/Airplane.h"

#include "client/core/helpers/SceneUtils.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/aircraft/airplane/AirplaneAerodynamics.h"
#include "client/vehicles/aircraft/airplane/AirplaneEngine.h"
#include "client/vehicles/aircraft/airplane/AirplanePropeller.h"
#include "client/vehicles/aircraft/airplane/AirplaneWheel.h"
#include "client/vehicles/parts/NamedParts.h"
#include "engine/assets/Assets.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::Vehicles::Controllers {
namespace {

using namespace Skyvane;

// For each kilogram of the handling's mass.
constexpr float Thrust = 28.0f;
constexpr float Lift = 3.25f;
constexpr float PitchTorque = 30.0f;
constexpr float RollTorque = 50.0f;
constexpr float YawTorque = 30.0f;
constexpr float GroundEffect = 0.65f;

// Turns the handling's top speed into `maxMPH`: 200 becomes 124.2.
constexpr float MilesPerKilometre = 0.621f;

// Metres.
constexpr Vec3 CenterOfGravity{0.0f, 0.0f, 1.62f};
constexpr float SuspensionDistance = 0.12f;
constexpr float SoundMinDistance = 5.0f;
constexpr float SoundMaxDistance = 250.0f;

constexpr std::string_view EngineSound = "Assets/Sounds/Vehicle/132/Idle.wav";

// One leg of the gear: the part that folds, the wheel it carries, and the axis and angle of the
// fold.
struct GearLeg {
    std::string_view Name;
    std::string_view WheelName;
    Vec3 Axis;
    float FoldDegrees;
};

constexpr GearLeg NoseLeg{"misc_a", "wheel_rf_dummy", Axis::Left, 130.0f};
// The two rear legs turn by the same angle about opposite axes, so they fold as mirror images.
constexpr GearLeg GearLegs[] = {
    NoseLeg,
    {"gear_l", "wheel_lb_dummy", Axis::Forward, 90.0f},
    {"gear_r", "wheel_rb_dummy", Axis::Back, 90.0f},
};

struct SurfaceHinge {
    std::string_view Name;
    ControlSurfaceType Type;
    Vec3 Axis;
    /// Of the point that the hinge runs to, if there is one.
    std::string_view ReferenceName = {};
};

/// The left aileron takes its hinge from the right one.
constexpr SurfaceHinge SurfaceHinges[] = {
    {"aileron_r", ControlSurfaceType::AILERON_RIGHT, Axis::Right, "aileron_pos"},
    {"aileron_l", ControlSurfaceType::AILERON_LEFT, Axis::Right},
    {"elevator_r", ControlSurfaceType::ELEVATOR, Axis::Left},
    {"rudder", ControlSurfaceType::RUDDER, Axis::Back, "rudder_pos"},
};

// Adds the component only. The caller decides whether it goes into `controlSurfaces`; the gear's
// does not and is handed to its wheel instead.
AirplaneControlSurface& AddSurface(SceneObject& part, ControlSurfaceType type, Vec3 axis)
{
    auto& surface = part.AddComponent<AirplaneControlSurface>();
    surface.surfaceObject = &part;
    surface.type = type;
    surface.rotationAxis = axis;
    return surface;
}

/// The collider hangs from the leg, so that it folds away with it.
AirplaneWheel& AddWheel(const GearLeg& design, SceneObject& leg, SceneObject& visual, float radius)
{
    AirplaneControlSurface& folding = AddSurface(leg, ControlSurfaceType::WHEEL, design.Axis);
    folding.maxAngle = design.FoldDegrees;
    visual.SetRotation({});

    SceneObject& object = SceneObject::Create("Collider", &leg);
    // The collider is a child of the leg but has to sit where the visible wheel is, so its
    // position is set in world space and not relative to the leg.
    object.SetPosition(visual.Position());
    auto& collider = object.AddComponent<WheelCollider>();
    collider.Radius = radius;
    collider.SuspensionDistance = SuspensionDistance;

    auto& wheel = object.AddComponent<AirplaneWheel>();
    wheel.wheelObject = &visual;
    wheel.controlSurface = &folding;
    return wheel;
}

/// All three wheels are taken to be as large as the one under the nose. 0 without its mesh.
float WheelRadius(SceneObject& model)
{
    const SceneObject* wheel = Utils::FindRecursive(model, NoseLeg.WheelName);
    const auto* tyre = wheel ? wheel->GetComponentInTree<MeshRenderer>() : nullptr;
    // Extents are half sizes, so a tyre 0.8 m across along z gives a radius of 0.4 m.
    return tyre ? tyre->LocalBounds().Extents().z : 0.0f;
}

} // namespace

void Airplane::SetEngineState(bool running)
{
    // Kept as well as passed on, because `engines` is empty until `SetupEngine` has run. That
    // method reads this flag, so a state set earlier is not lost.
    m_EngineState = running;
    for (const Handle<AirplaneEngine>& engine : engines)
        engine->engineOff = !running;
}

void Airplane::OnHandlingsUpdate()
{
    const float mass = Handling().Mass;
    Body().SetMass(mass);
    Body().SetCenterOfMass(Handling().CenterOfMass);
    Body().SetInterpolated(true);

    // A model may come without aerodynamics; the body and the engines still get their figures.
    // With a mass of 1000 kg the lift power is 3250 and the rolling torque 50000.
    if (Aero()) {
        Airframe& airframe = Aero()->airframe;
        airframe.maxMPH = Handling().MaxGearVelocity * MilesPerKilometre;
        airframe.maxLiftPower = Lift * mass;
        airframe.pitchSpeed = PitchTorque * mass;
        airframe.rollSpeed = RollTorque * mass;
        airframe.yawSpeed = YawTorque * mass;
        airframe.groundEffectLiftForce = GroundEffect * mass;
    }
    for (const Handle<AirplaneEngine>& engine : engines)
        engine->maxForce = Thrust * mass;
}

Routine Airplane::Assemble()
{
    centerOfGravity = &SceneObject::Create("COM", &Object());
    centerOfGravity->SetLocalPosition(CenterOfGravity);

    NamedParts parts(Object());
    SetupWheels(parts);
    const Handle<SceneObject> engineObject = parts.RequireFirst("engine");
    // Taken at this point on purpose: it covers the legs, their wheels, the nose wheel's mesh and
    // the engine. Parts asked for further down may be missing without keeping the aeroplane from
    // starting.
    const bool canFly = !parts.LacksAny();
    // The fourth wheel is only hidden, so it is not missed in the air.
    if (SceneObject* fourthWheel = parts.RequireFirst("wheel_lf_dummy"))
        fourthWheel->SetActive(false);
    if (!canFly) {
        parts.WarnOfMissing();
        co_return;
    }

    const auto loading = Assets::Load<AudioClip>(EngineSound);
    const std::shared_ptr<AudioClip> sound = co_await loading.Loaded();
    if (!sound) {
        Log::Warning("The vehicle {} cannot start without {}", Object().Name(), EngineSound);
        co_return;
    }

    SetupEngine(parts, *engineObject, sound);
    SetupControlSurfaces(parts);
    parts.WarnOfMissing();
    // The base start gives the body `weight` as its mass, so this must come first, or the default
    // of 700 would replace the handling's mass.
    weight = Handling().Mass;
    // Comes last, since it initialises the wheels and surfaces listed by then and lets the physics
    // step begin. It also moves the centre of mass to `centerOfGravity`.
    AirplaneController::OnStart();
}

void Airplane::SetupWheels(NamedParts& parts)
{
    const float radius = WheelRadius(Object());
    // Noting this makes `LacksAny` true, which ends `Assemble` before the engine is built.
    if (radius <= 0.0f)
        parts.NoteMissing("a mesh for the nose wheel");
    for (const GearLeg& design : GearLegs) {
        // Both names are looked up before either is tested, so that a model lacking both has both
        // reported.
        SceneObject* leg = parts.RequireFirst(design.Name);
        SceneObject* visual = parts.RequireFirst(design.WheelName);
        if (leg && visual)
            wheels.emplace_back(&AddWheel(design, *leg, *visual, radius));
    }
}

void Airplane::SetupEngine(NamedParts& parts, SceneObject& engineObject, std::shared_ptr<const AudioClip> sound)
{
    engineObject.SetLocalRotation({});
    AudioSource& source = VehicleManager::CreateAudioSource(engineObject, SoundMinDistance, SoundMaxDistance);
    source.SetClip(std::move(sound));
    source.Play();

    auto& engine = engineObject.AddComponent<AirplaneEngine>();
    engine.fullThrottleSound = &source;
    // `OnHandlingsUpdate` reaches only engines already in the list, so a new one needs its force
    // set here.
    engine.maxForce = Thrust * Handling().Mass;
    engine.engineOff = !m_EngineState;
    for (const std::string_view name : {"propdom", "propdum"}) {
        if (SceneObject* propeller = parts.RequireFirst(name))
            engine.propellers.emplace_back(&propeller->AddComponent<AirplanePropeller>());
    }
    engines.emplace_back(&engine);
}

void Airplane::SetupControlSurfaces(NamedParts& parts)
{
    // The order of the table carries over to `controlSurfaces` and so to the `Initialize` calls.
    // The right aileron has to stay ahead of the left one, which looks it up there.
    for (const SurfaceHinge& hinge : SurfaceHinges) {
        SceneObject* part = parts.RequireFirst(hinge.Name);
        if (!part)
            continue;
        AirplaneControlSurface& surface = AddSurface(*part, hinge.Type, hinge.Axis);
        // If the reference point is not in the model, the surface keeps the fixed axis from the
        // table.
        if (!hinge.ReferenceName.empty())
            surface.relativePosition = parts.RequireFirst(hinge.ReferenceName);
        controlSurfaces.emplace_back(&surface);
    }
}

} // namespace Quarro::Vehicles::Controllers
