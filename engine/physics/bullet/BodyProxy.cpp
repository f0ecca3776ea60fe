/*
 * Carries pose, mass and shape between a scene object and its Bullet body. Changes to colliders or
 * mass only raise flags and queue the owner; `Refresh` later takes over the object's pose, settles
 * the centre of mass, rebuilds the compound and applies the mass, in that order. `PrepareStep`
 * damps or derives velocities and notes where the step starts, and `FinishStep` reads the result
 * back into `m_Pose`. `PoseObject` writes to the object and `FollowObject` reads from it, with
 * `m_IsPosingObject` keeping the first from setting off the second.
 */
#include "engine/physics/bullet/BodyProxy.h"

#include "engine/async/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/ColliderProxy.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/MassProperties.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/SceneObject.h"

#include <LinearMath/btTransformUtil.h>

#include <algorithm>

namespace Quarro::Physics {
namespace {

/// Metres and radians per second below which a body counts as at rest.
constexpr double RestingSpeed = 0.1;
/// A kinematic body that covers more metres per second than this was put there, and must not fling what it lands on.
constexpr double FastestKinematicSpeed = 30.0;

const btVector3 Zero(0.0, 0.0, 0.0);
const btVector3 One(1.0, 1.0, 1.0);

} // namespace

BodyProxy::BodyProxy(RigidBody& owner)
    : m_Owner(owner),
      m_Simulation(Simulation::Current()),
      m_Compound(std::make_unique<btCompoundShape>()),
      m_Native(Settings.Mass, nullptr, m_Compound.get(), One)
{
    m_Native.setUserPointer(this);
    // Without this flag Bullet would overwrite the body's gravity with the world's on adding it,
    // and the choice made in `ApplyMass` would be lost.
    m_Native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    m_Native.setSleepingThresholds(RestingSpeed, RestingSpeed);
}

BodyProxy::~BodyProxy()
{
    if (!m_IsInWorld)
        return;
    // Each `Detach` comes back through `Remove` and erases its collider from the list, which is
    // what ends the loop. It also clears the collider's pointer to this proxy.
    while (!m_Colliders.empty())
        m_Colliders.back()->Detach();
    m_Simulation->Remove(*this);
}

void BodyProxy::EnterWorld()
{
    const SceneObject& object = m_Owner.Object();
    if (IsUsable(object.Position()) && IsUsable(object.Rotation()))
        m_Pose = {object.Position(), object.Rotation()};
    // All four start equal, so there is nothing to interpolate and no outside move to take over.
    // If the object's pose was unusable, they keep the last `m_Pose`.
    m_PreviousPose = m_ShownPose = m_ObjectPose = m_Pose;
    m_Scale = object.Scale();
    m_LocalScale = object.LocalScale();
    PlaceNative();
    // Entering must not count as motion: a kinematic body's first velocity is measured from here.
    m_StartTransform = m_Native.getWorldTransform();

    m_IsInWorld = true;
    AddToBullet();
    MarkCollidersBelow();
}

void BodyProxy::LeaveWorld()
{
    if (!std::exchange(m_IsInWorld, false))
        return;
    while (!m_Colliders.empty())
        m_Colliders.back()->Detach();
    m_Simulation->Remove(*this);
    m_Native.clearForces();
    // With `m_IsInWorld` now false, `FindBody` passes over this body, so the colliders below
    // attach to one further up or become static.
    MarkCollidersBelow();
}

void BodyProxy::AddToBullet()
{
    // Mass and collision flags must be set before the body is added, because Bullet sorts it into
    // static, kinematic or dynamic at that moment.
    ApplyMass();
    m_Native.forceActivationState(ACTIVE_TAG);
    m_Native.setDeactivationTime(0.0);
    m_Simulation->Add(*this);
}

void BodyProxy::MarkCollidersBelow()
{
    for (Collider* collider : m_Owner.Object().GetComponentsInTree<Collider>())
        collider->Proxy().MarkChanged();
}

void BodyProxy::SetKinematic(bool isKinematic)
{
    if (std::exchange(Settings.IsKinematic, isKinematic) == isKinematic)
        return;

    m_Native.setLinearVelocity(Zero);
    m_Native.setAngularVelocity(Zero);
    m_Native.clearForces();
    if (!m_IsInWorld)
        return;

    // Bullet decides what a body may meet when it is added.
    m_Simulation->World().removeRigidBody(&m_Native);
    // The next derived velocity then covers only motion made since the switch.
    m_StartTransform = m_Native.getWorldTransform();
    AddToBullet();
    for (ColliderProxy* collider : m_Colliders) {
        if (collider->Form().Source)
            collider->MarkChanged();
    }
}

btRigidBody& BodyProxy::Current()
{
    // The simulation goes first, as a collider refreshed there may join or leave this body and so
    // mark it changed.
    m_Simulation->Refresh();
    Refresh();
    return m_Native;
}

void BodyProxy::Add(ColliderProxy& collider)
{
    m_Colliders.push_back(&collider);
    MarkShapeChanged();
}

void BodyProxy::Remove(ColliderProxy& collider)
{
    std::erase(m_Colliders, &collider);
    MarkShapeChanged();
}

void BodyProxy::MarkShapeChanged()
{
    // A new shape can also move the centre of mass and alter the inertia, so this flag is never
    // raised without the mass flag, the only one that `Refresh` tests before it returns early.
    m_HasShapeChanged = true;
    MarkMassChanged();
}

void BodyProxy::MarkMassChanged()
{
    // The flag doubles as a note that the owner is queued, so many changes before a refresh queue
    // it once.
    if (!std::exchange(m_HasMassChanged, true))
        m_Simulation->Queue(m_Owner);
}

void BodyProxy::Refresh()
{
    FollowObject();
    if (!std::exchange(m_HasMassChanged, false))
        return;

    const btVector3 center = Settings.CenterOfMass ? ToBullet(*Settings.CenterOfMass) : CenterOfVolume(m_Colliders);
    // If the centre goes from (0, 0, 0) to (0, 1, 0), the shift is (0, 1, 0): Bullet's origin
    // rises by 1 along the body's own axis, the children sink by 1 inside the compound, and the
    // object stays put.
    const btVector3 shift = center - std::exchange(m_CenterOfMass, center);
    if (std::exchange(m_HasShapeChanged, false) || !shift.isZero()) {
        // The start moves along with the centre, or a kinematic body would seem to have travelled
        // by the shift.
        m_StartTransform.setOrigin(m_StartTransform(shift));
        RebuildCompound();
        PlaceNative();
    }
    ApplyMass();
}

void BodyProxy::RebuildCompound()
{
    if (m_IsInWorld)
        m_Simulation->ForgetContacts(m_Native);

    // The old compound dies here while the body still points at it, so Bullet must not be asked
    // about the body before `setCollisionShape` below.
    m_Compound = std::make_unique<btCompoundShape>(true, static_cast<int>(m_Colliders.size()));
    for (const ColliderProxy* collider : m_Colliders) {
        // The compound borrows the shapes from their colliders. `Detach` frees a shape at once, so
        // a rebuild has to come before Bullet walks the children again.
        const btTransform& pose = collider->Pose();
        m_Compound->addChildShape(btTransform(pose.getBasis(), pose.getOrigin() - m_CenterOfMass), &collider->Shape());
    }
    m_Native.setCollisionShape(m_Compound.get());
}

void BodyProxy::ApplyMass()
{
    const bool freezesAll = Settings.Constraints == BodyConstraints::FreezeAll;
    const bool freezesPosition = freezesAll || Settings.Constraints == BodyConstraints::FreezePosition;
    const bool freezesRotation = freezesAll || Settings.Constraints == BodyConstraints::FreezeRotation;

    // Unit inertia is for one kilogram: 0.1 on an axis becomes 2 for a mass of 20. The value is
    // kept even when the body is kinematic or may not turn, although Bullet is then given zero,
    // which it reads as unable to turn.
    m_Inertia = Settings.Inertia ? ToBullet(*Settings.Inertia) : UnitInertia(m_Colliders) * Settings.Mass;
    m_Native.setMassProps(Settings.IsKinematic ? 0.0 : Settings.Mass,
                          Settings.IsKinematic || freezesRotation ? Zero : m_Inertia);
    m_Native.updateInertiaTensor();
    m_Native.setLinearFactor(freezesPosition ? Zero : One);
    // Bullet turns this acceleration into a force by the current mass, so it has to follow
    // `setMassProps`.
    m_Native.setGravity(Settings.UsesGravity ? ToBullet(Gravity) : Zero);
    // Set last and as a whole: `setMassProps` marks a body of zero mass as static, and a kinematic
    // one must not keep that mark.
    m_Native.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                               (Settings.IsKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
}

btTransform BodyProxy::ObjectPose() const
{
    const btTransform& center = m_Native.getWorldTransform();
    // Undoes the shift of `PlaceNative`: with the centre of mass at (0, 1, 0) and an unturned body
    // at (0, 5, 0), the object belongs at (0, 4, 0).
    return btTransform(center.getBasis(), center(-m_CenterOfMass));
}

void BodyProxy::PlaceNative()
{
    btTransform transform = ToBullet(m_Pose.Position, m_Pose.Rotation);
    transform.setOrigin(transform(m_CenterOfMass));
    m_Native.setCenterOfMassTransform(transform);
    // A compound that awaits rebuilding still knows its own box, though not all of its children.
    if (m_Native.isInWorld())
        m_Simulation->World().updateSingleAabb(&m_Native);
}

void BodyProxy::SetPosition(Vec3 position, Motion motion)
{
    // This has to come before `m_Pose` changes, since it may save the old pose as the start of
    // interpolation.
    RememberPreviousPose();
    m_Pose.Position = position;
    if (motion == Motion::Teleport) {
        // With both ends equal, interpolation does not sweep through the space between.
        m_PreviousPose.Position = position;
        ++m_Teleports;
    }
    PlaceNative();
    m_Native.activate();
    // The shown rotation is passed on as it is, so that a move does not make an interpolated turn
    // jump ahead.
    if (ShowsAtOnce(motion))
        Show({position, m_ShownPose.Rotation});
}

void BodyProxy::SetRotation(Quat rotation, Motion motion)
{
    RememberPreviousPose();
    m_Pose.Rotation = rotation;
    if (motion == Motion::Teleport) {
        m_PreviousPose.Rotation = rotation;
        ++m_Teleports;
    }
    PlaceNative();
    m_Native.activate();
    if (ShowsAtOnce(motion))
        Show({m_ShownPose.Position, rotation});
}

void BodyProxy::RememberPreviousPose()
{
    FollowObject();
    // Only the first call in a step saves the pose. A body at x = 1 that is moved to 2 and then to
    // 3 within one step still interpolates from 1.
    if (std::exchange(m_PreviousPoseStep, Time::Step()) != Time::Step())
        m_PreviousPose = m_Pose;
}

const BodyProxy::Pose& BodyProxy::CurrentPose()
{
    FollowObject();
    return m_Pose;
}

Vec3 BodyProxy::Scale()
{
    FollowObject();
    return m_Scale;
}

void BodyProxy::NoteObjectMoved()
{
    if (!m_IsPosingObject && !std::exchange(m_HasObjectMoved, true))
        m_Simulation->Queue(m_Owner);
}

void BodyProxy::FollowObject()
{
    // The flag is dropped even outside the world, because `EnterWorld` reads the object afresh.
    if (!std::exchange(m_HasObjectMoved, false) || !m_IsInWorld)
        return;

    const SceneObject& object = m_Owner.Object();
    const Pose given{object.Position(), object.Rotation()};
    // The world scale is read again only along with a new local one. It wavers as the object
    // turns, and colliders' poses are multiplied by it.
    if (object.LocalScale() != m_LocalScale) {
        m_LocalScale = object.LocalScale();
        m_Scale = object.Scale();
    }
    // Compared with what the object reported after it was last posed, which may differ by rounding
    // from what it was given.
    if (given == m_ObjectPose)
        return;
    if (!IsUsable(given.Position) || !IsUsable(given.Rotation)) {
        PoseObject(m_Pose);
        return;
    }

    // Only what was changed is taken over: the rest of an interpolated object's pose lags behind the body.
    if (given.Position != m_ObjectPose.Position)
        m_Pose.Position = m_PreviousPose.Position = m_ShownPose.Position = given.Position;
    // If the body is at x = 2 while its object is shown at 1.5, an outside turn changes the
    // rotation alone and the body stays at 2.
    if (given.Rotation != m_ObjectPose.Rotation)
        m_Pose.Rotation = m_PreviousPose.Rotation = m_ShownPose.Rotation = given.Rotation;
    m_ObjectPose = given;
    ++m_Teleports;
    PlaceNative();
    m_Native.activate();
}

bool BodyProxy::ShowsOnlyBelow() const
{
    return m_IsInWorld && !m_HasObjectMoved &&
           std::ranges::none_of(m_Colliders, [](const ColliderProxy* collider) { return collider->HasChanged(); });
}

void BodyProxy::Show(const Pose& pose)
{
    if (pose != m_ShownPose)
        PoseObject(pose);
}

void BodyProxy::PoseObject(const Pose& pose)
{
    SceneObject& object = m_Owner.Object();
    // While this is set, `NoteObjectMoved` and the colliders' `MarkMoved` disregard the change,
    // which would otherwise return as a teleport.
    m_IsPosingObject = true;
    object.SetPose(pose.Position, pose.Rotation);
    m_IsPosingObject = false;
    m_ShownPose = pose;
    m_ObjectPose = {object.Position(), object.Rotation()};
    // The scene reports a change only for a pose that has been read since the last, and a part may yet move by itself.
    for (const ColliderProxy* collider : m_Colliders)
        collider->Owner().Object().LocalToWorld();
}

BodyProxy::Pose BodyProxy::InterpolatedPose(float share)
{
    FollowObject();
    if (!Settings.IsInterpolated || m_PreviousPose == m_Pose)
        return m_Pose;
    return {Math::Lerp(m_PreviousPose.Position, m_Pose.Position, share),
            Math::Lerp(m_PreviousPose.Rotation, m_Pose.Rotation, share)};
}

void BodyProxy::PrepareStep(float deltaSeconds)
{
    RememberPreviousPose();
    if (Settings.IsKinematic) {
        DeriveKinematicVelocity(deltaSeconds);
    } else if (m_Native.isActive()) {
        // The share of speed left after the step: a drag of 0.5 over 0.02 s keeps 0.99. A drag of
        // 100 would give -1, so it is held at 0 and never reverses the motion.
        const auto kept = [&](float drag) { return std::max(0.0f, 1.0f - drag * deltaSeconds); };
        const btVector3 spinFactor = m_Native.getInvInertiaDiagLocal().isZero() ? Zero : One;
        m_Native.setLinearVelocity(m_Native.getLinearVelocity() * m_Native.getLinearFactor() * kept(Settings.Drag));
        m_Native.setAngularVelocity(m_Native.getAngularVelocity() * spinFactor * kept(Settings.AngularDrag));
    }
    // Taken after `DeriveKinematicVelocity`, which still needs the previous step's start to
    // measure how far the body was moved.
    m_StartTransform = m_Native.getWorldTransform();
    m_StartVelocity = m_Native.getLinearVelocity();
}

void BodyProxy::DeriveKinematicVelocity(float deltaSeconds)
{
    const bool hasMoved = !(m_StartTransform == m_Native.getWorldTransform());
    btVector3 velocity = Zero;
    btVector3 spin = Zero;
    if (hasMoved && Settings.Shoves)
        btTransformUtil::calculateVelocity(m_StartTransform, m_Native.getWorldTransform(), deltaSeconds, velocity,
                                           spin);

    // Over a step of 0.02 s, 0.5 m makes 25 m/s and is passed on, while 0.7 m makes 35 m/s and
    // counts as no speed at all.
    const bool wasPutThere = velocity.length() > FastestKinematicSpeed;
    m_Native.setLinearVelocity(wasPutThere ? Zero : velocity);
    m_Native.setAngularVelocity(wasPutThere ? Zero : spin);
    m_Native.setDeactivationTime(0.0);
    // A kinematic body that is awake wakes whatever touches it, so one that has not moved is put
    // to sleep to let its neighbours rest.
    m_Native.forceActivationState(hasMoved ? ACTIVE_TAG : ISLAND_SLEEPING);
}

void BodyProxy::FinishStep()
{
    // A body that stayed exactly where it was leaves its object untouched.
    if (Settings.IsKinematic || m_Native.getWorldTransform() == m_StartTransform)
        return;

    const btTransform pose = ObjectPose();
    const Pose reached{FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())};
    const btVector3 spin = m_Native.getAngularVelocity();
    if (!IsUsable(reached.Position) || !IsUsable(reached.Rotation) || !IsUsable(FromBullet(spin))) {
        m_Native.setLinearVelocity(Zero);
        m_Native.setAngularVelocity(Zero);
        // `m_Pose` has not been overwritten yet, so this returns the body to its last usable pose.
        PlaceNative();
        return;
    }

    // Scaling keeps the axis: a spin of 14 under a limit of 7 is halved.
    if (spin.length() > Settings.MaxAngularVelocity)
        m_Native.setAngularVelocity(spin * (Settings.MaxAngularVelocity / spin.length()));
    // Bullet works out the boxes before it moves the bodies, so without this a query after the
    // step would look for the body where it was.
    m_Simulation->World().updateSingleAabb(&m_Native);
    m_Pose = reached;
    Show(m_Pose);
}

} // namespace Quarro::Physics
