/*
 * Builds a boat's working parts when it starts, from the figures kept for its model's name.
 * Creation adds the mass component, which handling updates then fill. The start adds sound and
 * buoyancy, makes a rudder and an engine for each drive, and applies the model's figures over
 * those from the handling. Only then are the centre of mass updated and the buoyancy points
 * generated, as each step builds on the one before.
 */
#include "client/vehicles/boats/Boat.h"

#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/boats/BoatModel.h"
#include "client/vehicles/boats/BoatStabilization.h"
#include "client/vehicles/buoyancy/Buoyancy.h"
#include "client/vehicles/ships/VariableCenterOfMass.h"
#include "client/world/definitions/VehicleDefinition.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

#include <fmt/ranges.h>

#include <set>
#include <string>

namespace Quarro::Vehicles::Controllers {
namespace {

using Physics::Buoyancy::Buoyancy;
using Physics::Buoyancy::BuoyancyMode;

/// A boat's centre of mass lies this much lower and further back than its handling says, in metres.
constexpr Vec3 HandlingCenterShift{0.0f, 1.0f, 1.0f};
constexpr float IdleRPM = 500.0f;
constexpr float TopRPM = 3000.0f;
constexpr float ImpactThreshold = 0.25f;
constexpr int Divisions = 3;
constexpr float AirDrag = 0.05f;
// In metres.
constexpr float SoundMinDistance = 2.0f;
constexpr float SoundMaxDistance = 100.0f;

// Null in gives null out, so calls can be nested and a missing level ends in null.
SceneObject* FirstChild(const SceneObject* object)
{
    return object && !object->Children().empty() ? object->Children().front() : nullptr;
}

} // namespace

void Boat::SetEngineState(bool running)
{
    // Stored apart from the engines, because a call before the start finds none in the list to
    // switch.
    m_EngineState = running;
    for (auto& engine : engines)
        engine.isOn = running;
}

void Boat::OnCreate()
{
    AdvancedShipController::OnCreate();
    // OnHandlingsUpdate writes through this handle without a test, so the component has to exist
    // before the first handling arrives.
    m_Mass = &Object().AddComponent<Brinecraft::Common::CoM::VariableCenterOfMass>();
}

void Boat::OnHandlingsUpdate()
{
    m_Mass->baseMass = Handling().Mass;
    m_Mass->centerOfMassOffset = Handling().CenterOfMass - HandlingCenterShift;
}

void Boat::OnStart()
{
    AdvancedShipController::OnStart();
    AudioSource& sound = CreateEngineSound();
    stabilizeRoll = false;
    stabilizePitch = true;
    m_Hull = FirstChild(FirstChild(&Object()));
    m_Buoyancy = &Object().AddComponent<Buoyancy>();
    Object().AddComponent<BoatStabilization>();

    const BoatModel model = BoatModel::Named(ModelInfo->Name);
    AddDrives(model, sound);
    ApplyFigures(model);
    // This second base start finds the drives and figures that AddDrives and ApplyFigures have
    // just put in place.
    AdvancedShipController::OnStart();
    // The sample points are placed around the centre of mass.
    m_Mass->UpdateCoM();

    m_Buoyancy->Mode = BuoyancyMode::Boat;
    m_Buoyancy->ImpactThreshold = ImpactThreshold;
    m_Buoyancy->Divisions = Divisions;
    m_Buoyancy->GeneratePoints();
    Body().SetDrag(AirDrag);
    Body().SetInterpolated(true);
}

AudioSource& Boat::CreateEngineSound()
{
    AudioSource& source = VehicleManager::CreateAudioSource(Object(), SoundMinDistance, SoundMaxDistance);
    source.HasLowPass = true;
    Start(LoadEngineSound(&source));
    return source;
}

// It is static and holds only a handle, so it touches no member of the boat after the wait, and a
// source that is gone by then is skipped.
Routine Boat::LoadEngineSound(Handle<AudioSource> source)
{
    const auto asset = Assets::Load<AudioClip>("Assets/Sounds/Vehicle/15/Engine.wav");
    const std::shared_ptr<const AudioClip> clip = co_await asset.Loaded();
    if (source)
        source->SetClip(clip);
}

void Boat::AddDrives(const BoatModel& model, AudioSource& sound)
{
    // A set names each path once, though several drives may ask for it: the jetmax looks up
    // "Frames/rudder" as one drive's rudder and again as what steers the other.
    std::set<std::string> missing;
    // An empty path means that the model has no such part, which gives null without a warning. The
    // full path serves only the warning, since the search may start below the boat.
    const auto findBelow = [&](SceneObject& from, std::string_view path, std::string_view fullPath) -> SceneObject* {
        SceneObject* const part = path.empty() ? nullptr : from.Find(path);
        if (!part && !path.empty())
            missing.emplace(fullPath);
        return part;
    };
    const auto find = [&](std::string_view path) { return findBelow(Object(), path, path); };

    for (const BoatDrive& drive : model.Drives) {
        auto& rudder = rudders.emplace_back();
        rudder.maxAngle = model.RudderAngle;
        rudder.rotationSpeed = model.RudderSpeed;
        if (SceneObject* const part = find(drive.Rudder)) {
            // An unseen rudder names a part that must not swing, such as the reefer's
            // "Frames/boat_hi". A new child object is turned in its place.
            rudder.rudderTransform = drive.IsRudderUnseen ? &SceneObject::Create("Rudder", part) : part;
            // The still propeller's path starts at the rudder, so "static_prop" is reported as
            // "Frames/rudder/static_prop".
            const std::string stillPath = fmt::format("{}/{}", drive.Rudder, drive.StillPropeller);
            if (SceneObject* const still =
                    drive.IsRudderUnseen ? nullptr : findBelow(*part, drive.StillPropeller, stillPath))
                still->SetActive(false);
        }

        auto& engine = engines.emplace_back();
        engine.isOn = true;
        engine.minRPM = IdleRPM;
        engine.maxRPM = TopRPM;
        engine.maxThrust = model.MaxThrust;
        engine.maxSpeed = model.MaxSpeed;
        engine.thrustPosition = drive.ThrustPosition;
        engine.runningSource = &sound;
        // For an unseen rudder this is the child made above, or null if its parent part was not
        // found. Otherwise it stays null unless the drive names a part to steer by.
        engine.rudderTransform = drive.IsRudderUnseen ? rudder.rudderTransform.Get() : find(drive.SteeredBy);
        if (SceneObject* const propeller = find(drive.Propeller))
            engine.propellersTransform.emplace_back(propeller);
    }

    if (!missing.empty())
        Log::Warning("The boat {} lacks the parts {}", ModelInfo->Name, fmt::join(missing, ", "));
}

void Boat::ApplyFigures(const BoatModel& model)
{
    rollStabilizationMaxTorque = model.RollTorque;
    pitchStabilizationMaxTorque = model.PitchTorque;
    maxStabilizationTorqueAngle = model.TorqueAngle;

    m_Buoyancy->DepthOffset = model.DepthOffset;
    m_Buoyancy->Displacement = model.Displacement;
    m_Buoyancy->ImpactDisplacement = model.ImpactDisplacement;
    m_Buoyancy->DisplacementIncline = model.DisplacementIncline;

    Body().SetAngularDrag(model.AngularDrag);
    m_Mass->baseMass = model.Mass;
    // A model without its own height keeps the one already set: a handling value of -0.2 became
    // -1.2 in OnHandlingsUpdate and stays so. The z offset is replaced in every case.
    m_Mass->centerOfMassOffset.y = model.OffsetY.value_or(m_Mass->centerOfMassOffset.y);
    m_Mass->centerOfMassOffset.z = model.OffsetZ;
}

} // namespace Quarro::Vehicles::Controllers
