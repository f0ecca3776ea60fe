/*
 * Makes a quad's rear axle and front arms point from its visible wheels to their pivots. Each
 * linkage measures its height over the wheels once, at creation. From then on the main thread
 * caches the pivots and axes, the job works out rotations from these and the wheels' cached
 * positions, and the main thread applies them. The linkage's own cache carries the data between
 * the three.
 */
#include "client/vehicles/bikes/Quad.h"

#include "client/vehicles/bikes/Bike.h"
#include "client/vehicles/parts/NamedParts.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles::Controllers {
namespace {

/// Of its top speed.
constexpr float ReverseShare = 0.25f;

/// An arm turns about its own forward axis until its right axis lies along `towardsRight`.
void AimArm(TransformCache& arm, Vec3 towardsRight)
{
    // Forward crossed with right gives up: (0, 0, 1) with (1, 0, 0) makes (0, 1, 0). The turn
    // leaves the forward axis as it was.
    arm.rotation = Math::LookRotation(arm.forward, glm::cross(arm.forward, towardsRight));
}

} // namespace

std::optional<Quad::Linkage> Quad::Linkage::Between(SceneObject* part, const WheelPhysics* left,
                                                    const WheelPhysics* right)
{
    // A linkage exists only with its part and both wheels, so the later steps test the optional
    // alone and then use all three pointers.
    if (!part || !left || !right)
        return std::nullopt;
    // A pivot at 0.5 m over wheels centred at 0.28 m and 0.32 m gives 0.2. With one wheel passed
    // twice, the mean is that wheel's own height.
    return Linkage{part, left, right, part->Position().y - (left->Center().y + right->Center().y) / 2.0f};
}

Vec3 Quad::Linkage::Reach(Vec3 up) const
{
    const Vec3 wheels = (Left->VisualTransformCache().position + Right->VisualTransformCache().position) / 2.0f;
    // Raising the wheels' midpoint by the rest offset makes this direction level at rest, whatever
    // the pivot's height.
    return Math::Normalized(Cache.position - (wheels + up * HeightOffset));
}

void Quad::OnCreate()
{
    WheeledVehicle::OnCreate();
    GiveRearWheelsHandBrake();

    NamedParts parts(Object());
    const WheelPhysics* frontLeft = parts.RequireWheel("wheel_lf_dummy", Axis::Forward + Axis::Left);
    const WheelPhysics* frontRight = parts.RequireWheel("wheel_rf_dummy", Axis::Forward + Axis::Right);
    const WheelPhysics* rearLeft = parts.RequireWheel("wheel_lb_dummy", Axis::Back + Axis::Left);
    const WheelPhysics* rearRight = parts.RequireWheel("wheel_rb_dummy", Axis::Back + Axis::Right);
    // Only the front arms are optional.
    m_RearAxle = Linkage::Between(parts.RequireFirst("rear_axle"), rearLeft, rearRight);
    m_FrontLeftAxle = Linkage::Between(parts.FindFirst("suspension_lf"), frontLeft, frontLeft);
    m_FrontRightAxle = Linkage::Between(parts.FindFirst("suspension_rf"), frontRight, frontRight);
    Bike::CreateHandlebars({parts.RequireFirst("handlebars")}, Physics(), Object().Up());
    parts.WarnOfMissing();
}

void Quad::OnHandlingsUpdate()
{
    WheeledVehicle::OnHandlingsUpdate();
    TameForFourWheels(ReverseShare);
}

void Quad::CacheMainThreadData()
{
    WheeledVehicle::CacheMainThreadData();
    m_TransformCache.up = Object().Up();
    for (std::optional<Linkage>* linkage : {&m_RearAxle, &m_FrontLeftAxle, &m_FrontRightAxle}) {
        if (*linkage) {
            (*linkage)->Cache.position = (*linkage)->Part->Position();
            (*linkage)->Cache.forward = (*linkage)->Part->Forward();
        }
    }
}

void Quad::UpdateJob(float deltaTime)
{
    WheeledVehicle::UpdateJob(deltaTime);
    const Vec3 up = m_TransformCache.up;
    if (m_RearAxle) {
        // The axle's forward axis runs from the wheels to the pivot, and the line from left wheel
        // to right wheel settles its roll. With wheels one metre apart and one of them 0.1 m
        // higher, it rolls by about 6 degrees.
        const Vec3 forward = m_RearAxle->Reach(up);
        const Vec3 across =
            m_RearAxle->Right->VisualTransformCache().position - m_RearAxle->Left->VisualTransformCache().position;
        m_RearAxle->Cache.rotation = Math::LookRotation(forward, glm::cross(forward, Math::Normalized(across)));
    }
    if (m_FrontLeftAxle)
        AimArm(m_FrontLeftAxle->Cache, m_FrontLeftAxle->Reach(up));
    // From the right wheel to its pivot is towards the left, so the direction is negated. On the
    // left side it already points right.
    if (m_FrontRightAxle)
        AimArm(m_FrontRightAxle->Cache, -m_FrontRightAxle->Reach(up));
}

void Quad::UpdateMainThread()
{
    WheeledVehicle::UpdateMainThread();
    for (const std::optional<Linkage>* linkage : {&m_RearAxle, &m_FrontLeftAxle, &m_FrontRightAxle}) {
        if (*linkage)
            (*linkage)->Part->SetRotation((*linkage)->Cache.rotation);
    }
}

} // namespace Quarro::Vehicles::Controllers
