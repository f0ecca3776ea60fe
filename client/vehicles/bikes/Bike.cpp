/*
 * Holds a two-wheeler at a lean that follows the steering. Creation hooks three steps into the
 * physics: the body's axes are cached, the job turns steering and speed into a target lean and a
 * corrective force, and the main thread applies that force. They share the cached axes, the
 * controller and the force.
 */
#include "client/vehicles/bikes/Bike.h"

#include "client/core/helpers/Utils.h"
#include "client/vehicles/parts/Handlebars.h"
#include "client/vehicles/parts/NamedParts.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {
namespace {

/// From standing to this many km/h the bike leans further, and gets there more slowly.
constexpr float FullLeanSpeed = 90.0f;
constexpr float StandingLeanAngle = 5.0f;
/// In degrees per second.
constexpr float StandingLeanRate = 220.0f;
constexpr float FastLeanRate = 100.0f;
/// With less of its up axis pointing up than this, the bike lies on its side.
constexpr float FallenCosine = 0.2f;

} // namespace

void Bike::OnCreate()
{
    WheeledVehicle::OnCreate();
    m_PhysicsHooks.push_back(Physics().OnCacheData.Subscribe([this] { OnPhysicsCacheData(); }));
    m_PhysicsHooks.push_back(Physics().OnUpdateJob.Subscribe([this](float deltaTime) { UpdateLean(deltaTime); }));
    m_PhysicsHooks.push_back(Physics().OnUpdateMainThread.Subscribe([this] { ApplyLeanForce(); }));

    // ParseComponents is virtual, so a derived bike looks up its own parts in this call, and the
    // warning must follow it to cover them.
    NamedParts parts(Object());
    ParseComponents(parts);
    parts.WarnOfMissing();
}

void Bike::ParseComponents(NamedParts& parts)
{
    m_FrontWheel = parts.RequireWheel("wheel_front", Axis::Forward);
    m_RearWheel = parts.RequireWheel("wheel_rear", Axis::Back);
}

Vec3 Bike::SteeringAxis() const
{
    return (m_FrontWheel ? m_FrontWheel->Object() : Object()).Up();
}

void Bike::CreateHandlebars(std::initializer_list<SceneObject*> parts, WheeledVehiclePhysics& physics, Vec3 axis)
{
    for (SceneObject* part : parts) {
        if (part)
            part->AddComponent<Handlebars>().Setup(physics, axis);
    }
}

void Bike::OnHandlingsUpdate()
{
    WheeledVehicle::OnHandlingsUpdate();
    Physics().TireFrictionBalance = 0.45f;
    Physics().MaxSpeedReverse = 10.0f;
    Physics().TireFriction = 1.5f;
}

void Bike::OnPhysicsCacheData()
{
    m_TransformCache.rotation = Object().Rotation();
    m_TransformCache.UpdateAxes();
}

void Bike::UpdateLean(float deltaTime)
{
    if (m_TransformCache.up.y < FallenCosine)
        return;

    // At 45 km/h the pace is 0.5, so full steering asks for 19 degrees, midway between 5 and 33,
    // and the set point may move 160 degrees per second, or 3.2 in 0.02 s.
    const float pace = std::abs(Physics().Speed()) / FullLeanSpeed;
    const float target = Physics().SteerInput * Math::SmoothStep(StandingLeanAngle, MaxLeanAngle, pace);
    const float maxStep = Math::SmoothStep(StandingLeanRate, FastLeanRate, pace) * deltaTime;
    m_LeanPID.SetProcessVariable(Utils::SignedAngleAroundAxis(m_TransformCache.up, Axis::Up, m_TransformCache.forward));
    // The set point starts from where the last step left it, so a sudden steering change reaches
    // the controller as a ramp.
    m_LeanPID.SetPoint = Math::MoveTowardsAngle(m_LeanPID.SetPoint, target, maxStep);
    m_LeanForce = m_TransformCache.right * m_LeanPID.ControlVariable(deltaTime);
}

void Bike::ApplyLeanForce() const
{
    // The push acts one metre above the centre of mass, at right angles to that lever, so its
    // newtons equal the newton metres of torque.
    if (Physics().UseForce)
        Body().AddForceAtPosition(m_LeanForce, Body().WorldCenterOfMass() + m_TransformCache.up);
}

} // namespace Quarro::Vehicles::Controllers
