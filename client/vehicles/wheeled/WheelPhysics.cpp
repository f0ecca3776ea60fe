/*
 * Simulates a wheel step by step. The cached transform gives the ray, the hit gives the ground's
 * velocity and material, the spring's compression gives the load, and the tyre turns that load
 * into forces on the body and on ground that can move. The stages hand data on through m_Hit and
 * the transform caches, so they must run in the order in which the header declares them.
 * UpdateTransform() then poses the visible wheel, whose axis later steps steer by.
 */
#include "client/vehicles/wheeled/WheelPhysics.h"

#include "client/core/pools/EntitiesDatabase.h"
#include "client/world/configs/GroundMaterial.h"
#include "client/world/models/GroundMaterialPreset.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {
namespace {

constexpr std::string_view RoadAddress = "Assets/Configs/Surfaces/Road.asset";

void RequireOneHit(int& hits, std::string_view name)
{
    // The exchange stores 1 in any case and returns the old value, so only a different setting is
    // reported.
    if (std::exchange(hits, 1) != 1)
        Log::Warning("{} currently only 1 is supported. Setting to 1.", name);
}

} // namespace

void WheelPhysics::OnCreate()
{
    // Later code dereferences this handle unchecked, so the wheel must belong to an object with a
    // RigidBody.
    m_Body = Object().GetComponentInParents<RigidBody>();
    m_StartPosition = Object().LocalPosition();
    m_DefaultGroundMaterial = Assets::Load<Configs::GroundMaterial>(RoadAddress);
}

WheelPhysics::MaterialRef WheelPhysics::DefaultGroundMaterial() const
{
    return m_DefaultGroundMaterial.Get();
}

Vec3 WheelPhysics::Center() const
{
    return Object().Position();
}

void WheelPhysics::Enable()
{
    // Auto is resolved once; enabling the wheel again keeps the side found the first time.
    if (VehicleSide == Side::Auto)
        VehicleSide = DetermineSide(Center(), m_Body->Object());
    // The inertia of a solid disc: 20 kg at a radius of 0.3 m give 0.9 kg m².
    m_BaseInertia = 0.5f * Mass * Radius * Radius;
    InitializeHits();
    Entities::EntitiesDatabase::WheelPhysics.push_back(this);
}

void WheelPhysics::Disable()
{
    std::erase(Entities::EntitiesDatabase::WheelPhysics, this);
}

void WheelPhysics::InitializeHits()
{
    RequireOneHit(LongitudinalHits, "LongitudinalHits");
    RequireOneHit(LateralHits, "LateralHits");

    const float tilt = Object().EulerAngles().x * Math::DegreesToRadians;
    m_Hit.CurvatureOffset = std::cos(tilt) * Radius;
    m_Hit.Offset = std::sin(tilt) * Radius;
}

Side WheelPhysics::DetermineSide(Vec3 point, const SceneObject& referenceTransform)
{
    return referenceTransform.InverseTransformPoint(point).x < 0.0f ? Side::Left : Side::Right;
}

void WheelPhysics::ChangeSpring(float length, float lowerLimit, float force, float damper)
{
    m_Spring.MaxLength = length;
    m_Spring.LowerLimit = lowerLimit;
    m_Spring.MaxForce = force;
    m_Spring.DamperForce = damper;
    UpdateSpring();
}

void WheelPhysics::UpdateSpring()
{
    const float fullForce = m_Spring.MaxForce * m_Spring.MaxLength;
    // A weight of 3000 N on a spring of 30000 N per metre compresses it by 0.1 m, which is 0.5 of
    // a length of 0.2 m. A spring without force or length gets 1 instead of a division by zero.
    // ChangeSprungMass() does not refresh this, so UpdateSpring() must follow it.
    m_Spring.TargetPosition = fullForce > 0.0f ? m_SprungMass * Math::Gravity / fullForce : 1.0f;
    m_RayLength = Radius + m_Spring.LowerLimit;
}

void WheelPhysics::CacheTransforms()
{
    m_TransformCache.position = Object().Position();
    m_TransformCache.rotation = Object().Rotation();
    // The visible wheel's axis carries the steering that UpdateTransform() gave it, and
    // UpdatePhysicsJob() derives the contact's directions from it.
    m_VisualTransformCache.right = (VisualTransform ? *VisualTransform : Object()).Right();
}

void WheelPhysics::ComputeRaycastCommandsJob(std::span<Physics::RayCommand> commands)
{
    m_TransformCache.UpdateAxes();
    const Vehicles::TransformCache& wheel = m_TransformCache;
    // The ray starts a radius above the centre. Untilted, with a radius of 0.3 and a lower limit
    // of 0.1, it is 0.7 long and ends 0.4 below the centre, where the tyre's tread is at full
    // droop.
    commands[RaycastCommandsIndex] = {.Origin = wheel.position + wheel.up * Radius + wheel.forward * m_Hit.Offset,
                                      .Direction = -wheel.up,
                                      .Distance = m_RayLength + m_Hit.CurvatureOffset,
                                      .Layers = LayerMask};
}

void WheelPhysics::HitsUpdateJob(std::span<const RayHit> hits)
{
    const RayHit& hit = hits[RaycastCommandsIndex];
    // A distance of 0 stands for a miss. The last contact then stays in m_Hit, and m_HasHit tells
    // whether it is current.
    m_HasHit = hit.Distance > 0.0f;
    if (!m_HasHit)
        return;

    m_Hit.IsValid = true;
    m_Hit.RaycastHit = hit;
    m_Hit.GroundPoint = hit.Point;
}

void WheelPhysics::CacheHit()
{
    m_CachedSurfaceVelocity = m_Body->PointVelocity(m_Hit.GroundPoint);
    if (!m_HasHit) {
        // Forgetting the collider makes the next landing look up its material again, and
        // forgetting the body stops ApplyForces() from pushing something the wheel has left.
        m_LastHitCollider.Reset();
        m_CachedHitBody.Reset();
        return;
    }

    Collider& ground = *m_Hit.RaycastHit.Target;
    // The road's material may still have been loading when this collider was first met.
    if (&ground != m_LastHitCollider.Get() || !GroundMaterial)
        UpdateGroundMaterial(ground);
    m_LastHitCollider = &ground;
    m_CachedHitBody = ground.Body();
    // Only motion relative to the ground counts: a car standing on a platform that moves at 10 m/s
    // has a contact velocity of 0.
    if (m_CachedHitBody)
        m_CachedSurfaceVelocity -= m_CachedHitBody->PointVelocity(m_Hit.GroundPoint);
}

void WheelPhysics::UpdateGroundMaterial(const Collider& ground)
{
    const auto* preset = ground.Object().GetComponent<Data::GroundMaterialPreset>();
    MaterialRef material = preset ? preset->GroundMaterial : DefaultGroundMaterial();
    // Another collider with the same material raises no event.
    if (material == GroundMaterial)
        return;

    OnGroundMaterialChanged.Raise(GroundMaterial, material);
    GroundMaterial = std::move(material);
}

void WheelPhysics::UpdatePhysicsJob(float deltaTime, float gravity)
{
    const Vec3 normal = m_Hit.RaycastHit.Normal;
    if (m_HasHit) {
        m_Hit.ForwardDirection = Math::Normalized(glm::cross(m_VisualTransformCache.right, normal));
        // Both vectors are of unit length and at right angles, so the product needs no
        // normalising. In the air the last directions stay.
        m_Hit.SidewaysDirection = glm::cross(normal, m_Hit.ForwardDirection);
    }
    // Must come before the tyre's update, which takes the m_Hit.Force computed here as its load.
    UpdateSuspension(deltaTime);
    m_Velocity = Math::ProjectOnPlane(m_CachedSurfaceVelocity, normal);
    m_Tire.UpdateLocalFrame(
        {m_HasHit, m_Velocity, normal, m_Hit.ForwardDirection, m_Hit.SidewaysDirection, m_Hit.Force}, m_SprungMass,
        gravity, deltaTime);
}

void WheelPhysics::UpdateSuspension(float deltaTime)
{
    if (m_HasHit)
        m_Spring.PreviousCompression = m_Spring.Compression;
    // What is left of the ray beyond the ground: a ray of 0.7 that hits at 0.6 gives 0.1.
    m_Spring.Compression = m_HasHit ? m_Hit.CurvatureOffset + m_RayLength - m_Hit.RaycastHit.Distance : 0.0f;

    const float closingSpeed = (m_Spring.Compression - m_Spring.PreviousCompression) / deltaTime;
    // At 30000 N per metre, 0.1 m gives 3000 N; closing at 0.5 m/s with a damper of 2000 adds 1000
    // N.
    m_SuspensionForceMagnitude = m_Spring.Compression * m_Spring.MaxForce + closingSpeed * m_Spring.DamperForce;
    m_Hit.Force = m_SuspensionForceMagnitude > 0.0f ? std::min(m_SuspensionForceMagnitude, m_Spring.MaxForce) : 0.0f;
}

void WheelPhysics::UpdateSteering(float angle)
{
    // Wheels in the rear half turn against the front ones, which tightens the turn.
    const float ownAngle = PositionRatio < 0.5f ? -angle : angle;
    SteerAngle = CanSteer ? ownAngle : 0.0f;
}

void WheelPhysics::UpdateTireForces(TireDemand demand, float defaultGroundGrip, float defaultGroundDrag,
                                    float deltaTime)
{
    demand.Input = FinalInput;
    demand.IsBraking = IsBraking;
    demand.IsHandBraking = IsHandBraking;
    demand.Radius = Radius;
    // Friction arrives as the tyre's coefficient and leaves scaled by the ground. The demand is a
    // copy, so the caller's own stays unscaled.
    demand.Friction *= GroundMaterial ? GroundMaterial->Grip : defaultGroundGrip;
    demand.GroundDrag = (GroundMaterial ? GroundMaterial->Drag : defaultGroundDrag) + DragTorque;
    m_Tire.ComputeTireForces(demand, deltaTime);
}

void WheelPhysics::ComputeSidewaysForceAppPoint(float antiRoll, float handlingBias, float frontPosition,
                                                float rearPosition)
{
    // The nearer to the height of the centre of mass a force acts, the less it rolls or pitches the body.
    const Vec3 lift = m_TransformCache.up * (ForceDistance * antiRoll);
    m_ForwardForcePoint = m_Hit.GroundPoint + lift * 0.5f;
    m_SidewaysForcePoint = m_Hit.GroundPoint + lift;
    // While the steering and the sideways slip have opposite signs, the bias moves the cornering
    // force along the car. With axles 3 m apart, 0.7 moves it 0.6 m forward, 0.5 not at all, and
    // less than 0.5 backward.
    if (CanSteer && SteerAngle != 0.0f && Math::Sign(SteerAngle) != Math::Sign(TireSlip().x))
        m_SidewaysForcePoint += m_TransformCache.forward * ((handlingBias - 0.5f) * (frontPosition - rearPosition));
}

void WheelPhysics::ApplyForces(bool useForce)
{
    if (useForce) {
        RigidBody& body = *m_Body;
        body.AddForceAtPosition(m_Hit.RaycastHit.Normal * m_SuspensionForceMagnitude, m_TransformCache.position);
        body.AddForceAtPosition(m_Tire.ForwardForce(), m_ForwardForcePoint);
        body.AddForceAtPosition(m_Tire.SidewaysForce(), m_SidewaysForcePoint);
    }
    // The body is null in the air and on ground that has none, so nothing is pushed there.
    if (RigidBody* ground = m_CachedHitBody.Get()) {
        ground->AddForceAtPosition(-m_Tire.ForwardForce(), m_Hit.GroundPoint);
        ground->AddForceAtPosition(-m_Tire.SidewaysForce(), m_SidewaysForcePoint);
    }
}

void WheelPhysics::UpdateTransform(float deltaTime)
{
    m_TransformCache.position = Object().Position();
    m_TransformCache.rotation = Object().Rotation();
    // Wrapping at a full turn keeps the angle small, so it does not lose precision as the wheel
    // rolls on.
    m_AngularPosition = Math::Repeat(m_AngularPosition + AngularVelocity() * deltaTime, 2.0f * Math::Pi);

    // With a lower limit of 0.1, a compression of 0.1 leaves the wheel at its rest position, and 0
    // in the air lets it hang 0.1 below.
    const float travel = IsUpdateVisualPosition ? m_Spring.Compression - m_Spring.LowerLimit : 0.0f;
    m_VisualTransformCache.position = m_TransformCache.position + m_TransformCache.up * travel;
    m_VisualTransformCache.rotation =
        m_TransformCache.rotation * Math::FromEuler(m_AngularPosition * Math::RadiansToDegrees, SteerAngle, 0.0f);
    if (VisualTransform)
        VisualTransform->SetPose(m_VisualTransformCache.position, m_VisualTransformCache.rotation);
}

} // namespace Quarro::Vehicles
