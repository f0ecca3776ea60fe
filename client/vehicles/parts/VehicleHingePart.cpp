/*
 * Switches a part between a rigid piece of the vehicle and a swinging copy with a body, a hinge
 * and a spring. Open builds the copy and hides the original, and Close turns the spring and starts
 * a routine that checks the angle each frame until the part is shut or let go. Shutting, a broken
 * joint and destruction of an open part all go through RemoveHingeJoint, which brings the original
 * back. The joint's handle is what tells open from shut.
 */
#include "client/vehicles/parts/VehicleHingePart.h"

#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/parts/PartCopy.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "engine/async/Wait.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {
namespace {

constexpr float OpenDegrees = 70.0f;
// A little above zero, as a spring may not bring the hinge to rest at exactly 0.
constexpr float ShutDegrees = 0.1f;
/// A part that comes home faster than this, in degrees per second, latches by itself.
constexpr float CloseVelocityNeed = 15.0f;
constexpr float Mass = 10.0f;
/// The vehicle is a hundred times heavier, which takes the solver longer.
constexpr int SolverIterations = 30;
constexpr float BreakForce = 30000.0f;
constexpr float HearingDistance = 25.0f;

// Only a wheeled vehicle has such a list; for other kinds this is null and the callers skip that
// step.
std::vector<Handle<RigidBody>>* AttachedBodiesOf(Controllers::BaseVehicle& vehicle)
{
    auto* wheeled = dynamic_cast<Controllers::WheeledVehicle*>(&vehicle);
    return wheeled ? &wheeled->Physics().AttachedBodies : nullptr;
}

} // namespace

void VehicleHingePart::Setup(VehiclePartType type, VehiclePartSide side)
{
    VehiclePart::Setup(type, side);
    const std::vector<MeshRenderer*> renderers = Object().GetComponentsInTree<MeshRenderer>();
    m_MeshRenderers.assign(renderers.begin(), renderers.end());
}

float VehicleHingePart::SignOf(VehiclePartSide positive, VehiclePartSide negative) const
{
    if (Side == positive)
        return 1.0f;
    return Side == negative ? -1.0f : 0.0f;
}

float VehicleHingePart::GetJointSpringTargetPosition() const
{
    return OpenDegrees * OpeningSign();
}

bool VehicleHingePart::IsClosingVelocity(float velocity, float baseCloseVelocity) const
{
    // The sign makes opening positive on either side: for a part that opens towards -70, a
    // velocity of 20 counts as -20, which is below -15 and so is closing.
    return velocity * OpeningSign() < -baseCloseVelocity;
}

float VehicleHingePart::Swing() const
{
    // With a sign of -1, a joint angle of -40 gives a swing of 40.
    return IsOpen() ? m_HingeJoint->AngleDegrees() * OpeningSign() : 0.0f;
}

void VehicleHingePart::Open(float speed, float limit)
{
    if (!IsOpen())
        CreateHingeJoint();
    m_HingeJoint->SetSpring(HingeSpring{.Stiffness = speed, .TargetDegrees = GetJointSpringTargetPosition()});
    m_OpenAngleLimit = limit;
}

void VehicleHingePart::Close(float speed)
{
    if (!IsOpen())
        return;

    m_HingeJoint->SetSpring(HingeSpring{.Stiffness = speed});
    m_IsClosing = true;
    // Ends an earlier watch, so that repeated calls don't leave several running.
    StopRoutines();
    Start(WatchClosing());
}

void VehicleHingePart::Stop()
{
    if (IsOpen())
        m_HingeJoint->SetSpring(std::nullopt);
    m_IsClosing = false;
}

Routine VehicleHingePart::WatchClosing()
{
    while (m_IsClosing) {
        co_await Wait::NextFrame();
        CheckClosed();
    }
}

void VehicleHingePart::CheckClosed()
{
    // With a limit of 40, a part that is 55 degrees open loses its spring here, and the watch
    // ends. An infinite limit never does this.
    if (!IsOpen() || Swing() > m_OpenAngleLimit)
        Stop();
    else if (Swing() < ShutDegrees &&
             (m_IsClosing || IsClosingVelocity(m_HingeJoint->DegreesPerSecond(), CloseVelocityNeed)))
        RemoveHingeJoint();
}

void VehicleHingePart::CreateHingeJoint()
{
    Vehicle().PlaySound(Object(), HearingDistance, VehicleManager::DoorOpenAudioClip());

    SceneObject& object = SceneObject::Create("HingeObject");
    object.SetPose(Object().Position(), Object().Rotation());
    object.SetLocalScale(Object().Scale());
    // Must come before the part is hidden: CopyPart takes over whether a renderer is enabled, so a
    // later copy would be invisible.
    for (const SceneObject* child : Object().Children())
        CopyPart(*child, object);
    m_HingeObject = &object;
    ShowRigidPart(false);

    auto& body = object.AddComponent<RigidBody>();
    body.SetInterpolated(true);
    body.SetMass(Mass);
    body.SetSolverIterations(SolverIterations);
    // Starts with the vehicle's motion at that point, or a part opened at speed would be left
    // behind and tug at its hinge.
    body.SetVelocity(Vehicle().Body().PointVelocity(object.Position()));
    if (auto* attachedBodies = AttachedBodiesOf(Vehicle()))
        attachedBodies->emplace_back(&body);

    // A sign of -1 gives limits from -70 to 0, and 1 gives 0 to 70. A sign of 0 makes both limits
    // 0, which leaves no room to swing.
    const float target = GetJointSpringTargetPosition();
    m_HingeJoint = &object.AddComponent<HingeJoint>();
    m_HingeJoint->Connect({.Axis = GetHingeJointAxis(),
                           .Limits = HingeLimits{std::min(target, 0.0f), std::max(target, 0.0f)},
                           .BreakForce = BreakForce},
                          &Vehicle().Body());
    m_JointBreak = m_HingeJoint->OnBreak.Subscribe([this] { RemoveHingeJoint(); });
}

void VehicleHingePart::RemoveHingeJoint()
{
    ShowRigidPart(true);
    m_IsClosing = false;
    // The body is looked up through the hinge object, so this has to happen before that is let go.
    if (auto* attachedBodies = AttachedBodiesOf(Vehicle()))
        std::erase(*attachedBodies, Handle<RigidBody>(m_HingeObject->GetComponent<RigidBody>()));

    m_JointBreak.Reset();
    m_HingeJoint.Reset();
    // Switched off at once: the part itself is back, in the same place.
    m_HingeObject->SetActive(false);
    std::exchange(m_HingeObject, nullptr)->Destroy();
    Vehicle().PlaySound(Object(), HearingDistance, VehicleManager::DoorCloseAudioClip());
}

void VehicleHingePart::ShowRigidPart(bool isShown) const
{
    for (const Handle<MeshRenderer>& renderer : m_MeshRenderers) {
        if (renderer)
            renderer->SetEnabled(isShown);
    }
    // The colliders go off together with the meshes, or the hidden part would stand in the way of
    // its own copy.
    for (Collider* collider : Colliders())
        collider->SetEnabled(isShown);
}

void VehicleHingePart::OnDestroy()
{
    // As when it shuts, so that the vehicle is left with no body of it that swings on.
    if (IsOpen())
        RemoveHingeJoint();
    else if (m_HingeObject)
        m_HingeObject->Destroy();
}

} // namespace Quarro::Vehicles
