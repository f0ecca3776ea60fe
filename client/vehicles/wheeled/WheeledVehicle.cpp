/*
 * Turns a wheeled vehicle's handling, network records and coupling into settings and switches of
 * its physics component. A change of handling runs through OnHandlingsUpdate, which sets masses,
 * drivetrain, tyres, brakes and springs in an order where later steps read what earlier ones
 * stored. Each drive record restarts a short pause in which gravity and wheel forces are off, so
 * that they don't fight the received motion. While a tractor is attached, the unoccupied records
 * and the network rotation are skipped. Sent and accepted trailer records share one member,
 * against which the next unforced send is compared.
 */
#include "client/vehicles/wheeled/WheeledVehicle.h"

#include "client/network/PacketData.h"
#include "client/network/sync/SyncData.h"
#include "client/vehicles/IEngine.h"
#include "client/vehicles/looks/VehicleLights.h"
#include "client/vehicles/sounds/EngineSound.h"
#include "client/vehicles/sounds/WheelSounds.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {
namespace {

using namespace Network;

// Records that come closer together than this keep the forces off throughout; after a longer gap
// the vehicle moves by itself until the next one.
constexpr float ForcePauseSeconds = 0.5f;
/// A trailer is mostly carried by its coupling, so its records only nudge it.
constexpr float TrailerImpactMultiplier = 0.1f;

} // namespace

void WheeledVehicle::OnCreate()
{
    BaseVehicle::OnCreate();
    m_Lights = &Object().AddComponent<VehicleLights>(*this);
    // The physics is looked up, not added, so it has to be on the object already. WheelSounds
    // below dereferences it.
    m_Physics = Object().GetComponent<WheeledVehiclePhysics>();
    // Only a vehicle that also implements IEngine gets the sound. The other methods take an empty
    // handle to mean that there is no engine.
    if (dynamic_cast<IEngine*>(this))
        m_EngineSound = &Object().AddComponent<Vehicles::EngineSound>(*this);
    Object().AddComponent<WheelSounds>(Physics());
}

void WheeledVehicle::OnDestroy()
{
    BaseVehicle::OnDestroy();
    LeaveTractor();
    // A pause still waiting would otherwise wake up later and touch the body and the physics.
    m_ForcePause.StopAll();
}

VehicleLights& WheeledVehicle::Lights() const
{
    return *m_Lights;
}

void WheeledVehicle::InstallComponent(Data::VehicleModelData& modelData, const Data::TransformComponentData& component)
{
    // Both kinds of light end here and never reach the base class. They need the component that
    // OnCreate adds.
    if (component.Type == Data::TransformComponentType::HeadLights)
        Lights().CreateHeadLights(*component.Transform);
    else if (component.Type == Data::TransformComponentType::TailLights)
        Lights().CreateTailLights(*component.Transform);
    else
        BaseVehicle::InstallComponent(modelData, component);
}

EngineSound* WheeledVehicle::EngineSound() const
{
    return m_EngineSound.Get();
}

void WheeledVehicle::UpdateJob(float deltaTime)
{
    BaseVehicle::UpdateJob(deltaTime);
    if (m_EngineSound)
        m_EngineSound->OnUpdateJob(deltaTime);
}

void WheeledVehicle::OnUpdateMainThread()
{
    constexpr int SilentDetailLevel = 2;
    if (m_EngineSound) {
        // The reference cast would throw for a vehicle without IEngine, but the sound exists only
        // where the same cast succeeded in OnCreate. Detail levels 0 and 1 are heard, 2 and above
        // are silent.
        m_EngineSound->SetEnabled(dynamic_cast<const IEngine&>(*this).EngineState() &&
                                  m_DetailLevel < SilentDetailLevel);
        m_EngineSound->OnUpdateMainThread();
    }
}

Automobile* WheeledVehicle::AttachedTo() const
{
    return m_AttachedTo.Get();
}

// Only records the tractor; nothing is coupled or uncoupled here.
void WheeledVehicle::SetAttachedTo(Automobile* tractor)
{
    m_AttachedTo = tractor;
}

void WheeledVehicle::LeaveTractor() const
{
    // The request goes to the tractor, which holds the coupling; this method leaves its own handle
    // alone.
    if (m_AttachedTo)
        m_AttachedTo->DetachTrailer();
}

float WheeledVehicle::SuspensionTravel() const
{
    // Limits of 0.10 and -0.15 give 0.25. SetUpSprings divides by this, so the two must differ.
    return Handling().SuspensionUpperLimit - Handling().SuspensionLowerLimit;
}

void WheeledVehicle::OnHandlingsUpdate()
{
    // A little ahead of the middle, and the lower the further the body can roll.
    constexpr float CenterOfMassLength = 0.525f;
    // A body 1.5 high with 0.2 of travel gets 0.075 - 0.03 = 0.045 above the wheels' centres.
    // Enough travel on a low body makes it negative, which puts the centre below them.
    const float centerOfMassHeight = 0.05f * Bounds.Size().y - 0.15f * SuspensionTravel();

    // The springs are sized by the sprung masses, and those by the centre of mass.
    Physics().SetCenterOfMass(CenterOfMassLength, centerOfMassHeight);
    // Comes before the inertia and the cornering stiffness, since both are worked out from the
    // mass stored here.
    Physics().SetMass(Handling().Mass);
    Physics().SetInertia(Bounds.Size());
    SetUpDrivetrain();
    SetUpTiresAndBrakes();
    SetUpSprings();
}

void WheeledVehicle::SetUpDrivetrain() const
{
    constexpr float MassPerEngineInertia = 500.0f;
    constexpr float MomentumPerKilowatt = 3000.0f;
    /// The acceleration figure that doubles the power.
    constexpr float DoublingAcceleration = 50.0f;

    const CommonVehicleHandling& handling = Handling();
    WheeledVehiclePhysics& physics = Physics();
    // This overload is the engine's, not the body's. 1500 kg with an acceleration of 10 gives 1500
    // / 10 / 500 = 0.3, so a livelier engine has less inertia to spin up.
    physics.SetInertia(handling.Mass / handling.EngineAcceleration / MassPerEngineInertia);
    // Also overwrites MaxSpeedForward, so it has to precede SetupGears, and the real limit has to
    // be put back at the end.
    physics.SetMaxSpeed(handling.MaxGearVelocity);
    physics.SetupGears(handling.NumberOfGears);
    physics.SetDriveType(handling.DriveType);
    if (Engine* engine = physics.Engine()) {
        // For 1500 kg and a gear velocity of 200 this is 100; an acceleration of 10 then adds a
        // fifth, making 120. A trailer has no engine and skips it.
        const float power = handling.Mass * handling.MaxGearVelocity / MomentumPerKilowatt;
        engine->SetPower(power + power * handling.EngineAcceleration / DoublingAcceleration);
    }
    // Only now: the gears are spread over the other top speed.
    physics.MaxSpeedForward = handling.MaxSpeedForward;
}

void WheeledVehicle::SetUpTiresAndBrakes() const
{
    constexpr float FrictionPerTraction = 2.5f;
    constexpr float BrakeTorqueShare = 0.75f;
    constexpr float HandBrakeFactor = 1.5f;

    const CommonVehicleHandling& handling = Handling();
    WheeledVehiclePhysics& physics = Physics();
    physics.SetTraction(1.0f);
    physics.TireFriction = handling.TractionMultiplier * FrictionPerTraction;
    physics.TireFrictionBalance = handling.TractionBias;
    physics.SteeringLimitRatio = 1.0f;
    physics.MaxSteerAngle = handling.SteeringLock;
    // A taller body needs more help to stay upright.
    physics.AntiRoll = 0.05f * Bounds.Size().y + 0.2f;
    physics.BrakeBalance = handling.BrakeBias;
    // 1500 kg at a deceleration of 10 gives 11250, and the hand brake, derived from it on the next
    // line, 16875.
    physics.MaxBrakeForce = handling.Mass * handling.BrakeDeceleration * BrakeTorqueShare;
    physics.MaxHandBrakeForce = physics.MaxBrakeForce * HandBrakeFactor;
}

void WheeledVehicle::SetUpSprings() const
{
    // Newtons for each kilogram that a wheel carries: at full travel, and for each metre per second.
    constexpr float FullTravelForce = 45.0f;
    constexpr float DamperForce = 9.0f;

    const CommonVehicleHandling& handling = Handling();
    const float travel = SuspensionTravel();
    for (WheelPhysics* wheel : Physics().Wheels) {
        // A wheel that carries 375 kg, with a level of 1 and 0.25 of travel, gets 67500 per metre.
        // Fully compressed that is 16875 newtons, or 45 for each kilogram, whatever the travel.
        const float evenRate = wheel->SprungMass() * FullTravelForce * handling.SuspensionForceLevel / travel;
        const float rate = WheeledVehiclePhysics::GetBalancedValue(evenRate, handling.SuspensionBiasBetweenFrontAndRear,
                                                                   wheel->PositionRatio);
        // The bias shifts only the spring rate between the axles. The damper follows the carried
        // mass alone: 375 kg gives 3375.
        wheel->ChangeSpring(travel, -handling.SuspensionLowerLimit, rate, wheel->SprungMass() * DamperForce);
    }
    // The distances depend on each spring's length and target position, so they are refreshed
    // after the last spring has changed.
    Physics().UpdateWheelsForceDistance();
}

void WheeledVehicle::GiveRearWheelsHandBrake() const
{
    // Setup gives rear wheels a ratio of 0 and front ones 1, so it must have run before this.
    for (WheelPhysics* wheel : Physics().Wheels)
        wheel->CanHandBrake = wheel->PositionRatio < 0.5f;
}

void WheeledVehicle::TameForFourWheels(float reverseShare) const
{
    // In km/h.
    constexpr float SlowestReverse = 10.0f;
    constexpr float FastestReverse = 50.0f;
    // A top speed of 180 with a share of 0.25 allows 45; a share of 0.3 would give 54 and is cut
    // to 50. The friction balance below replaces the one from SetUpTiresAndBrakes, so a later
    // OnHandlingsUpdate undoes it until this is called again.
    Physics().MaxSpeedReverse = Math::Clamp(Handling().MaxSpeedForward * reverseShare, SlowestReverse, FastestReverse);
    Physics().TireFrictionBalance = Math::Clamp(Handling().TractionBias, 0.0f, 0.5f);
}

void WheeledVehicle::OnReceiveDriveSync(const DriveSyncData& lastSyncData, const DriveSyncData& syncData)
{
    BaseVehicle::OnReceiveDriveSync(lastSyncData, syncData);
    UpdateForceState();
}

void WheeledVehicle::UpdateForceState()
{
    // Without this an older pause would end in the middle of the new one and switch the forces
    // back on too early.
    m_ForcePause.StopAll();
    m_ForcePause.Start(PauseForces());
}

// If it is stopped while waiting, the forces stay off until a later pause runs to its end.
Routine WheeledVehicle::PauseForces()
{
    UseOwnForces(false);
    co_await Wait::RealSeconds(ForcePauseSeconds);
    UseOwnForces(true);
}

// Gravity and wheel forces change together: with gravity alone the body would sink onto its
// wheels, and with the springs alone it would be pushed upwards.
void WheeledVehicle::UseOwnForces(bool useForce) const
{
    Body().SetUseGravity(useForce);
    Physics().UseForce = useForce;
}

void WheeledVehicle::OnReceiveUnoccupiedSync(const UnoccupiedSyncData& syncData)
{
    if (!m_AttachedTo)
        BaseVehicle::OnReceiveUnoccupiedSync(syncData);
}

void WheeledVehicle::SendUnoccupiedSyncData()
{
    if (!m_AttachedTo)
        BaseVehicle::SendUnoccupiedSyncData();
}

void WheeledVehicle::UpdateNetworkRotation()
{
    if (!m_AttachedTo)
        BaseVehicle::UpdateNetworkRotation();
}

void WheeledVehicle::OnReceiveTrailerSync(const TrailerSyncData& syncData)
{
    // A record that Follow turns down leaves no trace, so it can't become the basis for the next
    // comparison.
    if (Follow({syncData.Position, syncData.Rotation, syncData.Velocity, syncData.AngularVelocity,
                TrailerImpactMultiplier})) {
        m_LastTrailerSyncData = syncData;
        m_IsNetworkUpdatedRemote = true;
    }
}

void WheeledVehicle::SendTrailerSyncData(bool force)
{
    const TrailerSyncData record{ID, Object().Position(), Object().Rotation(), Body().Velocity(),
                                 Body().AngularVelocity()};
    // The comparison is with the last record sent or accepted, not with the previous call, so slow
    // creep adds up. At 4 mm a call, the third call is 12 mm away and sends.
    if (!force && IsSyncDataEquals(m_LastTrailerSyncData, record))
        return;

    PacketData packet(PacketType::ID_TRAILER_SYNC);
    SyncData::WriteTrailerPacket(packet, record);
    SendSyncPacket(packet);
    m_LastTrailerSyncData = record;
    m_IsNetworkUpdatedRemote = false;
}

bool WheeledVehicle::IsSyncDataEquals(const TrailerSyncData& first, const TrailerSyncData& second)
{
    constexpr float SameMetres = 0.01f;
    constexpr float SameSpeed = 0.001f;
    constexpr float SameDegrees = 1.0f;
    // Every part has to match, and a difference of exactly the tolerance already counts as a
    // change. Another trailer's ID is a change even at the same place.
    return first.TrailerID == second.TrailerID && glm::distance(first.Position, second.Position) < SameMetres &&
           glm::distance(first.Velocity, second.Velocity) < SameSpeed &&
           glm::distance(first.AngularVelocity, second.AngularVelocity) < SameSpeed &&
           Math::Angle(first.Rotation, second.Rotation) < SameDegrees;
}

} // namespace Quarro::Vehicles::Controllers
