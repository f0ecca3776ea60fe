#pragma once

#include "client/vehicles/TransformCache.h"
#include "client/vehicles/wheeled/Tire.h"
#include "engine/assets/AssetHandle.h"
#include "engine/base/Event.h"
#include "engine/physics/Queries.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>

namespace Quarro::Configs {
struct GroundMaterial;
}

namespace Quarro::Vehicles {

enum class Side { Left = -1, Right = 1, Center = 0, Auto = 2 };

/// Where a wheel's ray met the ground.
struct WheelHit {
    bool IsValid = false;
    /// The tyre's load, in newtons.
    float Force = 0.0f;
    RayHit RaycastHit;
    Vec3 GroundPoint;
    Vec3 ForwardDirection;
    Vec3 SidewaysDirection;
    /// How much longer the ray is, and how far forward it starts, for the wheel's tilt.
    float CurvatureOffset = 0.0f;
    float Offset = 0.0f;
};

/// Metres and newtons.
struct Spring {
    float MaxLength = 0.0f;
    /// The force of one metre's compression, and also the most that the tyre is ever loaded with.
    float MaxForce = 0.0f;
    float Compression = 0.0f;
    float PreviousCompression = 0.0f;
    /// The compression at rest, as a share of the length.
    float TargetPosition = 0.0f;
    /// Per metre per second.
    float DamperForce = 0.0f;
    /// How far below its rest position the wheel may hang.
    float LowerLimit = 0.0f;
};

/// A wheel that is one ray, a spring and a tyre. It also places the model's visible wheel.
/// What is called a job runs on a worker and reads only what was cached on the main thread.
class WheelPhysics final : public Component {
public:
    using MaterialRef = std::shared_ptr<const Configs::GroundMaterial>;

    Handle<SceneObject> VisualTransform;
    /// Of the last contact; null until one has had a material.
    MaterialRef GroundMaterial;
    /// With the old and the new material, before the new one is stored.
    Event<const MaterialRef&, const MaterialRef&> OnGroundMaterialChanged;

    // Set by the vehicle in each step.
    bool IsBraking = false;
    bool IsHandBraking = false;
    float SteerAngle = 0.0f;
    /// How far the wheel is driven or braked, 0 to 1.
    float FinalInput = 0.0f;
    float CombinedTireSlip = 0.0f;
    /// The load as a share of an even part of the vehicle's weight.
    float DownforceRatio = 0.0f;

    /// From the ground to about the height of the centre of mass.
    float ForceDistance = 0.0f;
    /// 1 at the front and 0 at the rear.
    float PositionRatio = 0.0f;
    /// Added to the ground's drag.
    float DragTorque = 0.0f;
    float Mass = 20.0f;
    bool CanSteer = false;
    bool CanDrive = false;
    bool CanBrake = true;
    bool CanHandBrake = false;
    Side VehicleSide = Side::Auto;
    float Radius = 0.0f;
    float Width = 0.0f;
    int LongitudinalHits = 1;
    int LateralHits = 1;
    Quarro::LayerMask LayerMask = Quarro::LayerMask::Default();
    /// Where its rays are among those of the step.
    std::size_t RaycastCommandsIndex = 0;
    static constexpr std::size_t TotalRays = 1;
    /// Whether the visible wheel follows the suspension.
    bool IsUpdateVisualPosition = true;

    /// That of colliders without a preset; null while it loads.
    MaterialRef DefaultGroundMaterial() const;

    Vec3 Center() const;
    Vec3 StartPosition() const { return m_StartPosition; }
    float SuspensionDistance() const { return m_Spring.MaxLength; }
    const Vehicles::Spring& Spring() const { return m_Spring; }
    float SprungMass() const { return m_SprungMass; }
    float BaseInertia() const { return m_BaseInertia; }
    bool IsGrounded() const { return m_HasHit; }
    /// Whether the ground is something that can move.
    bool IsOnBody() const { return m_CachedHitBody.Get() != nullptr; }
    /// The last contact, also while in the air. Its collider may be used only in the step that found it.
    const WheelHit& Hit() const { return m_Hit; }
    /// Of the contact point over the ground, in the ground's plane.
    Vec3 Velocity() const { return m_Velocity; }
    const Vehicles::TransformCache& TransformCache() const { return m_TransformCache; }
    const Vehicles::TransformCache& VisualTransformCache() const { return m_VisualTransformCache; }

    // The tyre's, x sideways and y forwards.
    Vec2 LocalVelocity() const { return m_Tire.LocalVelocity(); }
    Vec2 LocalRigForce() const { return m_Tire.LocalRigForce(); }
    Vec2 TireSlip() const { return m_Tire.Slip(); }
    Vec2 TireForce() const { return m_Tire.Force(); }
    float SlipAngle() const { return m_Tire.SlipAngle(); }
    float AngularVelocity() const { return m_Tire.AngularVelocity(); }
    float CounterTorque() const { return m_Tire.CounterTorque(); }

    /// The wheel takes part in the physics between these two. The tilt of its ray is fixed by the first.
    void Enable();
    void Disable();

    void ChangeSpring(float length, float lowerLimit, float force, float damper);
    void UpdateSpring();
    void ChangeSprungMass(float mass) { m_SprungMass = mass; }
    static Side DetermineSide(Vec3 point, const SceneObject& referenceTransform);

    // One physics step, in order.
    void CacheTransforms();
    void ComputeRaycastCommandsJob(std::span<Physics::RayCommand> commands);
    void HitsUpdateJob(std::span<const RayHit> hits);
    void CacheHit();
    void UpdatePhysicsJob(float deltaTime, float gravity);
    void UpdateSteering(float angle);
    /// The wheel completes the demand with its own state and its ground, or the given one where it has none.
    void UpdateTireForces(TireDemand demand, float defaultGroundGrip, float defaultGroundDrag, float deltaTime);
    void ComputeSidewaysForceAppPoint(float antiRoll, float handlingBias, float frontPosition, float rearPosition);
    /// The ground is pushed back even without `useForce`.
    void ApplyForces(bool useForce);

    /// Once per frame: places the visible wheel.
    void UpdateTransform(float deltaTime);

    void OnCreate() override;
    void OnDestroy() override { Disable(); }

private:
    void InitializeHits();
    void UpdateGroundMaterial(const Collider& ground);
    void UpdateSuspension(float deltaTime);

    Handle<RigidBody> m_Body;
    Handle<RigidBody> m_CachedHitBody;
    Handle<Collider> m_LastHitCollider;
    AssetHandle<Configs::GroundMaterial> m_DefaultGroundMaterial;
    Vec3 m_StartPosition;
    Vec3 m_CachedSurfaceVelocity;
    Vehicles::TransformCache m_TransformCache;
    Vehicles::TransformCache m_VisualTransformCache;

    bool m_HasHit = false;
    WheelHit m_Hit;
    float m_RayLength = 0.0f;
    Vehicles::Spring m_Spring;
    float m_SprungMass = 0.0f;
    /// Not clamped: a damper that extends fast pulls the body down.
    float m_SuspensionForceMagnitude = 0.0f;

    Tire m_Tire;
    float m_BaseInertia = 0.0f;
    float m_AngularPosition = 0.0f;
    Vec3 m_Velocity;
    Vec3 m_ForwardForcePoint;
    Vec3 m_SidewaysForcePoint;
};

} // namespace Quarro::Vehicles
