/*
 * Keeps a vehicle in step between clients. While nobody drives it, the client whose player is
 * nearest sends its pose and speeds, and the others store what arrives as a target and steer the
 * body towards it in the physics step. m_LastSyncData holds the last state sent or accepted, from
 * which new movement is measured. m_IsNetworkUpdatedRemote tells which side leads: an accepted
 * unoccupied report sets it and a report of our own clears it.
 */
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/network/NetworkClient.h"
#include "client/network/sync/SyncData.h"
#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/IVehicleOccupant.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {
namespace {

using namespace Network;

/// Seconds between reports of a vehicle that nobody drives, and for which another's report is followed.
constexpr float UnoccupiedInterval = 0.05f;
// In metres.
constexpr float ReportRadius = 100.0f;
constexpr float SmallestMovement = 0.01f;
constexpr float TeleportDistance = 5.0f;
/// An error is closed at this many times its size per second.
constexpr float CorrectionRate = 2.0f;
/// The share of the remaining turn that one step makes.
constexpr float NetworkRotationAdjustmentCoefficient = 0.4f;

} // namespace

void BaseVehicle::OnFixedUpdate()
{
    m_Velocity = Body().Velocity();
    LocalVelocity = Object().InverseTransformDirection(m_Velocity);
    LocalForwardVelocity = LocalVelocity.z;
    if (!m_Driver && m_IsNetworkUpdatedRemote)
        UpdateNetwork(UnoccupiedInterval);
}

void BaseVehicle::OnUpdate()
{
    if (!m_Driver && Time::UnscaledNow() - m_LastSendSyncTick > UnoccupiedInterval)
        SendUnoccupiedSyncData();
}

void BaseVehicle::SendUnoccupiedSyncData()
{
    // Stamped before the checks, so a vehicle that fails them also waits a full interval before it
    // is looked at again.
    m_LastSendSyncTick = Time::UnscaledNow();
    if (!Math::IsFinite(Object().Position())) {
        Log::Error("Vehicle position is NaN");
        Object().SetPose({}, {});
        Body().SetVelocity({});
        Body().SetAngularVelocity({});
        return;
    }
    // Movement adds up from the last state sent or accepted, not from the last check: a drift of
    // 0.004 m per check is noticed at the third, at 0.012 m. A resting vehicle is turned away
    // before the search for players.
    if (glm::distance(Object().Position(), m_LastSyncData.Position) < SmallestMovement || !IsNearestToLocalPlayer())
        return;

    const IVehicleOccupant& reporter = Pools::Players().LocalOccupant();
    m_LastSyncData = {.VehicleID = ID,
                      .Seat = static_cast<std::uint8_t>(reporter.IsPassenger() ? reporter.DriveSeatIndex() : 0),
                      .Roll = Object().Right(),
                      .Direction = Object().Forward(),
                      .Position = Object().Position(),
                      .Velocity = Body().Velocity() / SyncData::VehicleSpeedScale,
                      .AngularVelocity = Body().AngularVelocity() / SyncData::VehicleSpeedScale,
                      .Health = Health};
    m_IsNetworkUpdatedRemote = false;

    PacketData packet(PacketType::ID_UNOCCUPIED_SYNC);
    SyncData::WriteUnoccupiedPacket(packet, m_LastSyncData);
    SendSyncPacket(packet);
}

/// The nearest player reports a vehicle that nobody drives. At equal distances both do.
bool BaseVehicle::IsNearestToLocalPlayer() const
{
    const Vec3 position = Object().Position();
    const float distance = glm::distance(Pools::Players().LocalPlayerObject().Position(), position);
    return distance <= ReportRadius && !Pools::Players().GetNearest(position, distance);
}

void BaseVehicle::SendSyncPacket(const PacketData& packet)
{
    NetworkClient::Get().SendPacket(packet, PacketPriority::HIGH_PRIORITY, PacketReliability::UNRELIABLE_SEQUENCED);
}

void BaseVehicle::OnReceiveDriveSync(const DriveSyncData& /*lastSyncData*/, const DriveSyncData& syncData)
{
    Follow({.Position = syncData.Position, .Rotation = syncData.Rotation, .Velocity = syncData.MoveSpeed});
}

void BaseVehicle::OnReceiveUnoccupiedSync(const UnoccupiedSyncData& syncData)
{
    // Roll carries the right axis, so this order of the cross product gives up: forward (0, 0, 1)
    // and right (1, 0, 0) make (0, 1, 0). Swapped, it would point down.
    const Vec3 up = Math::Normalized(glm::cross(syncData.Direction, syncData.Roll));
    if (Follow({syncData.Position, Math::LookRotation(syncData.Direction, up), syncData.Velocity,
                syncData.AngularVelocity})) {
        m_LastSyncData = syncData;
        m_IsNetworkUpdatedRemote = true;
    }
}

bool BaseVehicle::Follow(const NetworkTarget& target)
{
    // One number that is not finite rejects the whole report and leaves the earlier target and its
    // time untouched.
    if (!Math::IsFinite(target.Position) || !Math::IsFinite(target.Rotation) || !Math::IsFinite(target.Velocity) ||
        !Math::IsFinite(target.AngularVelocity))
        return false;

    m_NetworkTarget = target;
    m_LastReceiveSyncTick = Time::UnscaledNow();
    return true;
}

void BaseVehicle::UpdateNetwork(float maxDeltaTime)
{
    // Counted from arrival by this client's clock, so the time spent on the network is not in it.
    // Past the limit the body is left to physics.
    const double age = Time::UnscaledNow() - m_LastReceiveSyncTick;
    if (age > maxDeltaTime)
        return;

    UpdateNetworkPosition(static_cast<float>(age));
    UpdateNetworkRotation();
}

void BaseVehicle::UpdateNetworkPosition(float age)
{
    // With a target at 10 m moving at 4 m/s and an age of 0.05 s, the prediction is 10.2 m. A body
    // at 9.7 m is 0.5 m behind, so the wanted speed is 4 + 0.5 * 2 = 5 m/s.
    const Vec3 predicted = m_NetworkTarget.Position + m_NetworkTarget.Velocity * age;
    const Vec3 error = predicted - Body().Position();
    if (glm::length(error) > TeleportDistance)
        Body().SetPosition(predicted);

    const Vec3 wanted = m_NetworkTarget.Velocity + error * CorrectionRate;
    Body().SetVelocity(Math::Lerp(Body().Velocity(), wanted, m_NetworkTarget.ImpactMultiplier));
}

void BaseVehicle::UpdateNetworkRotation()
{
    // The share is taken per call, not per second: a turn of 90 degrees has 54 left after one step
    // and 32.4 after two.
    Body().MoveRotation(Math::Slerp(Body().Rotation(), m_NetworkTarget.Rotation, NetworkRotationAdjustmentCoefficient));
    Body().SetAngularVelocity(m_NetworkTarget.AngularVelocity);
}

} // namespace Quarro::Vehicles::Controllers
