/*
 * Turns velocity and pending forces into one kinematic step per call of `Move`. A step composes
 * the velocity, carries the character along with its platform, lets a `CapsuleWalk` travel from
 * there, and writes the result to the body. The ground and foothold found at the end are the
 * starting point of the next step, so their order matters. Setters and force calls in between only
 * collect input or place the body.
 */
#include "engine/physics/CharacterMover.h"

#include "engine/physics/CapsuleWalk.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/bullet/BodyProxy.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

/// The hardest that a character can push, in newtons.
constexpr float PushForce = 500.0f;
/// A platform that moves further than this in one step, in metres, was teleported and leaves its rider behind.
constexpr float LongestRide = 5.0f;
/// A falling character that makes less than this share of its way down is wedged, and stands where it is.
constexpr float WedgedShare = 0.02f;
/// In metres per second; slower falls are too short to judge.
constexpr float WedgedFallSpeed = 0.2f;

/// Takes `part` out of `whole` axis by axis, but never more than is there: drag may have used up some of it.
Vec3 WithoutPart(Vec3 whole, Vec3 part)
{
    // 5 without 3 leaves 2, 3 without 5 leaves 0, and -1 without 3 stays -1 because the signs
    // differ.
    for (int axis = 0; axis < 3; ++axis) {
        if (whole[axis] * part[axis] > 0.0f)
            whole[axis] = std::abs(part[axis]) < std::abs(whole[axis]) ? whole[axis] - part[axis] : 0.0f;
    }
    return whole;
}

float YawOf(const RigidBody& body)
{
    return Math::ToEuler(body.Rotation()).y;
}

template <class T>
T& GetOrAdd(SceneObject& object)
{
    T* component = object.GetComponent<T>();
    return component ? *component : object.AddComponent<T>();
}

} // namespace

void CharacterMover::OnCreate()
{
    m_Body = &GetOrAdd<RigidBody>(Object());
    m_Capsule = &GetOrAdd<CapsuleCollider>(Object());
    // The solver would take the walk for that of an infinite mass; `Push` stands in for it.
    m_Body->Proxy().Settings.Shoves = false;
}

void CharacterMover::OnEnable()
{
    m_Body->SetKinematic(true);
    m_Body->SetInterpolated(true);
    m_Body->SetConstraints(BodyConstraints::None);
    // An old foothold would make the first move catch up with whatever the platform did while this
    // was disabled.
    m_Foothold = {};
}

void CharacterMover::Reset()
{
    m_Velocity = m_PendingOneMoveVelocity = m_AppliedOneMoveVelocity = {};
    m_PendingAcceleration = m_PendingVelocityChange = {};
    m_PauseSecondsLeft = 0.0f;
    m_ChosenPlatform.Reset();
    m_Foothold = {};
    m_Ignored.clear();
    ChangeGround({});
}

void CharacterMover::SetDimensions(float radius, float height, float heightOffset)
{
    if (!Math::IsFinite(Vec3(radius, height, heightOffset)))
        return;
    radius = std::max(radius, 0.0f);
    // A capsule is at least as high as its two round ends: radius 0.5 with height 0.6 becomes
    // height 1, centred 0.5 above the feet.
    height = std::max(height, 2.0f * radius);
    m_Capsule->SetRadius(radius);
    m_Capsule->SetHeight(height);
    m_Capsule->SetCenter(Axis::Up * (height / 2.0f + heightOffset));
}

void CharacterMover::SetHeight(float height)
{
    // The height offset goes back to its default of zero.
    SetDimensions(m_Capsule->Radius(), height);
}

Vec3 CharacterMover::Position() const
{
    return m_Body->Position();
}

void CharacterMover::SetPosition(Vec3 position, bool updateGround)
{
    // The foothold is left alone. It no longer matches the new position, and that ends the ride.
    m_Body->SetPosition(position);
    if (updateGround)
        ChangeGround(FindGround(Position(), 0.0f));
}

Quat CharacterMover::Rotation() const
{
    return m_Body->Rotation();
}

void CharacterMover::SetRotation(Quat rotation)
{
    m_Body->MoveRotation(rotation);
}

void CharacterMover::SetVelocity(Vec3 velocity)
{
    if (Math::IsFinite(velocity))
        m_Velocity = velocity;
}

void CharacterMover::AddOneMoveVelocity(Vec3 velocity)
{
    if (Math::IsFinite(velocity))
        m_PendingOneMoveVelocity += velocity;
}

void CharacterMover::AddForce(Vec3 force, ForceMode mode)
{
    if (!Math::IsFinite(force))
        return;
    // Forces and impulses are divided by the mass at the time of the call. With 80 kg, a force of
    // 800 adds 10 m/s² until the next move, while an impulse of 800 adds 10 m/s at once in that
    // move.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse)
        force /= m_Body->Mass();
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? m_PendingAcceleration : m_PendingVelocityChange) +=
        force;
}

GroundContact CharacterMover::Ground() const
{
    GroundContact ground = m_Ground;
    // The handle knows when the collider is gone; the contact stored by the last move does not.
    ground.Hit.Target = m_GroundCollider.Get();
    return ground;
}

void CharacterMover::PauseGroundConstraint(float seconds)
{
    // With zero as the first argument, `std::max` turns a NaN into zero as well.
    m_PauseSecondsLeft = std::max(0.0f, seconds);
}

GroundContact CharacterMover::FindGround(Vec3 position, float maxDistance) const
{
    return WalkFrom(position, Obstacles()).FindGround(maxDistance);
}

void CharacterMover::SetPlatform(RigidBody* platform)
{
    m_ChosenPlatform = platform;
}

void CharacterMover::IgnoreCollision(const Collider& collider, bool ignore)
{
    Ignore(collider, ignore);
}

void CharacterMover::IgnoreCollision(const RigidBody& body, bool ignore)
{
    Ignore(body, ignore);
}

void CharacterMover::Ignore(const Component& component, bool ignore)
{
    // Removing the entry first keeps a component from being listed twice, and dead handles are
    // cleared out along the way.
    std::erase_if(m_Ignored, [&](const Handle<const Component>& entry) { return !entry || entry.Get() == &component; });
    if (ignore)
        m_Ignored.emplace_back(&component);
}

bool CharacterMover::IsObstructed(float height, float offset) const
{
    const float radius = m_Capsule->Radius();
    const Vec3 base = Position() + Axis::Up * offset;
    // The ends are the centres of the round caps: height 1.8 and radius 0.4 put them at 0.4 and
    // 1.4. A height below twice the radius leaves a sphere.
    const Physics::Capsule room{base + Axis::Up * radius, base + Axis::Up * std::max(height - radius, radius), radius};
    return !Physics::Overlap(room, Obstacles()).empty();
}

std::optional<RayHit> CharacterMover::CastCapsule(Vec3 position, Vec3 direction, float distance,
                                                  const std::function<bool(const Collider&)>& accept) const
{
    Physics::Filter filter = Obstacles();
    if (accept)
        filter.Accept = [&, own = filter.Accept](const Collider& collider) {
            // `own` is a copy of the earlier test. Going through `filter.Accept` here would call
            // this lambda again without end.
            return own(collider) && accept(collider);
        };
    const Physics::Capsule shape = Shape();
    return Physics::Cast(Physics::Capsule{shape.Start + position, shape.End + position, shape.Radius}, direction,
                         distance, filter);
}

Physics::Filter CharacterMover::Obstacles() const
{
    const auto isHeeded = [this](const Collider& collider) {
        return std::ranges::none_of(m_Ignored, [&](const Handle<const Component>& ignored) {
            // Ignoring a body covers all its colliders. A dead handle must be skipped first, or
            // its null would match every collider that has no body. The lambda holds `this`, so
            // the filter must not outlive the mover.
            return ignored && (ignored.Get() == &collider || ignored.Get() == collider.Body());
        });
    };
    return {.Layers = CollisionLayers, .HitTriggers = false, .IgnoredBody = m_Body.Get(), .Accept = isHeeded};
}

Physics::Capsule CharacterMover::Shape() const
{
    // The capsule is relative to the feet, with the object's scale and rotation applied, so
    // callers only add a position.
    const Physics::Geometry capsule = m_Capsule->GeometryAt(Object().Scale());
    const Vec3 center = Rotation() * capsule.Center;
    const Vec3 halfAxis = Rotation() * capsule.Rotation * Axis::Up * capsule.HalfLength;
    return {center - halfAxis, center + halfAxis, capsule.Radius};
}

Physics::CapsuleWalk CharacterMover::WalkFrom(Vec3 feet, Physics::Filter obstacles) const
{
    // A slope of exactly the limit must not flicker between walkable and not.
    constexpr float LimitSlackDegrees = 0.05f;
    // Keeps the cosine clear of zero, as following a slope divides by the upward share of its
    // normal.
    constexpr float SteepestLimit = 85.0f;
    // A limit of 45 becomes 45.05 degrees, which lowers the cosine from 0.7071 to about 0.7065.
    const float slopeDegrees = Math::Clamp(SlopeLimit, 0.0f, SteepestLimit) + LimitSlackDegrees;
    const Physics::WalkRules rules{std::cos(slopeDegrees * Math::DegreesToRadians), std::max(StepOffset, 0.0f),
                                   PerchOffset, PerchAdditionalHeight};
    return {Shape(), feet, rules, std::move(obstacles)};
}

void CharacterMover::Move(float deltaSeconds)
{
    // Written this way round, the test turns away NaN along with zero and negative steps.
    if (!(deltaSeconds > 0.0f))
        return;

    ComposeVelocity(deltaSeconds);
    // Must be read before anything moves: it holds only while the character is still exactly at
    // its foothold.
    const Vec3 platformVelocityBefore = PlatformVelocity();
    const Vec3 start = RidePlatform(Position());
    // Stays empty when collisions are off, so the character then counts as being off the ground.
    GroundContact ground;
    if (RespondsToCollisions) {
        Physics::CapsuleWalk walk = WalkFrom(start, Obstacles());
        walk.PushOut();
        ground = Travel(walk, deltaSeconds);
        RespondToObstructions(walk, deltaSeconds);
        m_Body->MovePosition(walk.Feet());
    } else {
        m_Body->MovePosition(start + m_Velocity * deltaSeconds);
    }

    // Counted down only after travelling, so even the shortest pause covers one whole move.
    m_PauseSecondsLeft = std::max(m_PauseSecondsLeft - deltaSeconds, 0.0f);
    // Compares with the ground of the last move, so it has to come before `ChangeGround`.
    const bool hasLanded = ground.IsWalkableGround() && !IsOnWalkableGround();
    ChangeGround(ground);
    // Needs the new position and the new ground; the platform velocity below in turn needs the new
    // foothold.
    TakeFoothold();
    // Whoever leaves a platform keeps its speed through the air, and gives it back on landing there again.
    if (hasLanded)
        m_Velocity = WithoutPart(m_Velocity, PlatformVelocity());
    // Velocity is relative to the platform while there is a foothold. Once that is gone the
    // platform's share is added a single time, since the next move finds no platform to read it
    // from. A chosen platform keeps its foothold in the air, so nothing is added then.
    if (IsHeldByGround())
        m_Velocity.y = m_AppliedOneMoveVelocity.y = 0.0f;
    else if (!m_Foothold.Platform)
        m_Velocity += platformVelocityBefore;
    // Raised last, so that listeners see the finished state and what they set is not overwritten
    // by this move.
    if (hasLanded)
        OnFoundGround.Raise(ground);
}

bool CharacterMover::IsHeldByGround() const
{
    // Judges by the stored ground: that of the last move until `ChangeGround` has run, and that of
    // this move afterwards.
    return IsOnWalkableGround() && ConstrainToGround && RespondsToCollisions && !IsGroundConstraintPaused();
}

void CharacterMover::ComposeVelocity(float deltaSeconds)
{
    // The last one-move velocity goes out before the new one comes in, so it does not build up
    // from move to move.
    m_Velocity = WithoutPart(m_Velocity, m_AppliedOneMoveVelocity);
    m_AppliedOneMoveVelocity = std::exchange(m_PendingOneMoveVelocity, {});
    m_Velocity += m_AppliedOneMoveVelocity + std::exchange(m_PendingAcceleration, {}) * deltaSeconds +
                  std::exchange(m_PendingVelocityChange, {});
}

GroundContact CharacterMover::Travel(Physics::CapsuleWalk& walk, float deltaSeconds) const
{
    const Vec3 displacement = m_Velocity * deltaSeconds;
    const bool canStand = ConstrainToGround && !IsGroundConstraintPaused();
    // The ground of the last move may have gone, or the character may have been put somewhere else.
    const GroundContact underfoot = IsHeldByGround() ? walk.FindGround(StepOffset) : GroundContact();

    // On the ground only the level part of the motion counts. The height comes from the ground
    // found afterwards, up to a step offset below, which keeps the character on stairs and slopes
    // going down. With nothing to stand on there it stays at its height, and later moves let it
    // fall.
    if (underfoot.IsWalkableGround()) {
        walk.Walk({displacement.x, 0.0f, displacement.z}, underfoot);
        const GroundContact ground = walk.FindGround(StepOffset);
        if (!ground.IsWalkableGround())
            return walk.FindGround(0.0f);
        walk.StandOn(ground);
        return ground;
    }

    const float startHeight = walk.Feet().y;
    walk.Fly(displacement, canStand);
    if (IsGroundConstraintPaused())
        return {};

    GroundContact ground = walk.FindGround(0.0f);
    // Moving up and away from a surface is a take-off; reporting ground here would hold the
    // character back.
    const bool isLeaving = glm::dot(m_Velocity, ground.Hit.Normal) > 0.0f && m_Velocity.y > 0.0f;
    if (isLeaving)
        return {};

    // Falling at 5 m/s for 0.02 s should cover 0.1 m; less than 0.002 m counts as wedged. Any
    // ground touched is then good enough to stand on, however steep, which ends the fall.
    const bool isWedged =
        m_Velocity.y < -WedgedFallSpeed && startHeight - walk.Feet().y < -displacement.y * WedgedShare;
    ground.IsWalkable = ground.IsWalkable || (ground.HitGround && isWedged);
    if (canStand && ground.IsWalkableGround())
        walk.StandOn(ground);
    return ground;
}

void CharacterMover::RespondToObstructions(const Physics::CapsuleWalk& walk, float deltaSeconds)
{
    // Pushing comes before the velocity is deflected, because deflecting takes out the very speed
    // into the body that the push is worked out from.
    if (PushesBodies) {
        for (const RayHit& hit : walk.Obstructions())
            Push(hit, deltaSeconds);
    }
    // Both parts are deflected separately, so that the next move takes out only what the one-move
    // velocity really achieved and leaves the momentum.
    const Vec3 momentum = walk.Deflect(m_Velocity - m_AppliedOneMoveVelocity);
    m_AppliedOneMoveVelocity = walk.Deflect(m_AppliedOneMoveVelocity);
    m_Velocity = momentum + m_AppliedOneMoveVelocity;
}

void CharacterMover::Push(const RayHit& hit, float deltaSeconds) const
{
    RigidBody* other = hit.Target->Body();
    if (!other || other->IsKinematic())
        return;

    const float closingSpeed = glm::dot(other->PointVelocity(hit.Point) - m_Velocity, hit.Normal);
    // Walking at 2 m/s with 80 kg into 20 kg at rest gives a shared mass of 16 and an impulse of
    // 16, cut to 10 by the push force over 0.02 s. Bodies moving apart give a negative speed,
    // which clamps to zero.
    const float sharedMass = m_Body->Mass() * other->Mass() / (m_Body->Mass() + other->Mass());
    // Part of a push off centre turns the body, so the whole shared mass would overshoot.
    const float impulse = Math::Clamp(closingSpeed * sharedMass / 2.0f, 0.0f, PushForce * deltaSeconds);
    other->AddForceAtPosition(-hit.Normal * impulse, hit.Point, ForceMode::Impulse);
}

Vec3 CharacterMover::PlatformVelocity() const
{
    // The exact comparison is meant: any other position shows that the character was moved since
    // the foothold was taken.
    const bool isRiding = m_Foothold.Platform && Position() == m_Foothold.WorldPosition;
    return isRiding ? m_Foothold.Platform->PointVelocity(Position()) : Vec3(0.0f);
}

Vec3 CharacterMover::RidePlatform(Vec3 position)
{
    const RigidBody* platform = m_Foothold.Platform.Get();
    if (!platform || position != m_Foothold.WorldPosition)
        return position;

    // Where the foothold has gone with the platform's motion and rotation, less where the
    // character is now.
    const Vec3 ride = platform->Position() + platform->Rotation() * m_Foothold.LocalPosition - position;
    if (glm::length(ride) > LongestRide)
        return position;

    // Only the turn about the upright axis is passed on, so a tilting platform does not tilt its
    // rider.
    const float turn = Math::DeltaAngle(m_Foothold.PlatformYaw, YawOf(*platform));
    if (turn != 0.0f)
        SetRotation(Math::AngleAxis(turn, Axis::Up) * Rotation());
    if (!RespondsToCollisions)
        return position + ride;

    Physics::Filter others = Obstacles();
    // The platform has already moved and may overlap the capsule, so it must not block the ride;
    // everything else still does.
    others.Accept = [&, own = others.Accept](const Collider& collider) {
        return collider.Body() != platform && own(collider);
    };
    Physics::CapsuleWalk walk = WalkFrom(position, std::move(others));
    walk.Fly(ride, false);
    return walk.Feet();
}

void CharacterMover::TakeFoothold()
{
    RigidBody* platform = m_ChosenPlatform.Get();
    // A chosen platform wins over the one underfoot and needs no contact with the ground.
    if (!platform && IsHeldByGround() && m_GroundCollider)
        platform = m_GroundCollider->Body();

    m_Foothold = {};
    // The conjugate of a unit rotation is its inverse, which puts the offset into the platform's
    // own space; `RidePlatform` turns it back.
    if (platform)
        m_Foothold = {platform, glm::conjugate(platform->Rotation()) * (Position() - platform->Position()), Position(),
                      YawOf(*platform)};
}

void CharacterMover::ChangeGround(const GroundContact& ground)
{
    m_Ground = ground;
    m_GroundCollider = ground.Hit.Target;
}

} // namespace Quarro
