// The settings of `WheeledVehiclePhysics`; its step is in WheeledVehiclePhysics.cpp.
#include "client/core/pools/EntitiesDatabase.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"
#include "engine/async/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {
namespace {

constexpr float BodyDrag = 0.01f;
constexpr float BodyAngularDrag = 0.05f;
/// A harder knock than this, in metres per second, keeps the vehicle awake.
constexpr float WakingImpactSpeed = 4.0f;
/// However light a vehicle is, it turns as if it weighed this many kilograms for each metre of its diagonal.
constexpr float LeastTurningMassPerMetre = 100.0f;
constexpr float CorneringStiffnessPerKilogram = 50.0f;
constexpr float RPMPerTopSpeed = 25.0f;

} // namespace

void WheeledVehiclePhysics::OnEnable()
{
    Entities::EntitiesDatabase::WheeledVehiclePhysics.push_back(this);
}

void WheeledVehiclePhysics::OnDisable()
{
    // The list holds plain pointers, so this one has to leave it before the component goes away.
    std::erase(Entities::EntitiesDatabase::WheeledVehiclePhysics, this);
    for (WheelPhysics* wheel : Wheels)
        wheel->Disable();
}

void WheeledVehiclePhysics::Setup(bool useEngine)
{
    Wheels = Object().GetComponentsInTree<WheelPhysics>();
    // Otherwise the pointer stays null, which the other methods take as the mark of a trailer.
    if (useEngine)
        m_Drivetrain = std::make_unique<Drivetrain>(*this);

    m_Body = Object().GetComponent<RigidBody>();
    m_Body->SetDrag(BodyDrag);
    m_Body->SetAngularDrag(BodyAngularDrag);
    // The sleep delay counts from now, so a new vehicle gets a full second to settle on its
    // springs.
    m_LastActiveTime = Time::Now();
    // A hard knock only restarts the sleep delay; UpdateSleep acts on it in the next step. The
    // subscription is kept in a member because the callback uses this object.
    m_Collisions = m_Body->OnCollisionEnter.Subscribe([this](const Collision& collision) {
        if (glm::length(collision.RelativeVelocity) > WakingImpactSpeed)
            m_LastActiveTime = Time::Now();
    });

    std::vector<Vec3> positions;
    for (WheelPhysics* wheel : Wheels) {
        wheel->Enable();
        positions.push_back(LocalPositionOf(*wheel));
    }
    m_VehicleFrame = Vehicles::VehicleFrame::Of(positions);
    // A second pass, since the middle is known only after all wheels are measured. Each ratio is
    // exactly 0 or 1, even with three axles, and a wheel right on the middle counts as front.
    for (WheelPhysics* wheel : Wheels)
        wheel->PositionRatio = LocalPositionOf(*wheel).z >= m_VehicleFrame.MiddlePoint ? 1.0f : 0.0f;
}

Vec3 WheeledVehiclePhysics::LocalPositionOf(const WheelPhysics& wheel) const
{
    // The position is already subtracted, so the offset is converted as a direction and not as a
    // point.
    return Object().InverseTransformDirection(wheel.Center() - Object().Position());
}

void WheeledVehiclePhysics::SetMass(float mass)
{
    m_Mass = mass;
    m_Body->SetMass(mass);

    // Read back from the body, so SetCenterOfMass has to come first.
    const Vec3 center = m_Body->CenterOfMass();
    float totalDistance = 0.0f;
    for (const WheelPhysics* wheel : Wheels)
        totalDistance += glm::distance(center, LocalPositionOf(*wheel));

    const float evenShare = 1.0f / static_cast<float>(Wheels.size());
    for (WheelPhysics* wheel : Wheels) {
        const float distance = glm::distance(center, LocalPositionOf(*wheel));
        // Nearer wheels carry more, and the shares add up to 1. For 1000 kg and distances of 1, 1,
        // 2 and 2, the near wheels get 1/2 - 1/6, about 333 kg, and the far ones 1/2 - 1/3, about
        // 167 kg. If all distances are zero the shares are even.
        wheel->ChangeSprungMass(mass *
                                (2.0f * evenShare - (totalDistance > 0.0f ? distance / totalDistance : evenShare)));
    }
}

Vec3 WheeledVehiclePhysics::CalculateInertia(Vec3 dimensions, float mass)
{
    // With a diagonal of 5 metres the least is 500 kg: a vehicle of 300 kg turns as if it had 500,
    // while one of 1500 kg keeps its own mass.
    const float turningMass = std::max(LeastTurningMassPerMetre * glm::length(dimensions), mass);
    const Vec3 squares = dimensions * dimensions;
    return Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) * (turningMass / 12.0f);
}

void WheeledVehiclePhysics::SetInertia(Vec3 dimensions)
{
    m_Body->SetInertiaTensor(CalculateInertia(dimensions, m_Mass));
}

void WheeledVehiclePhysics::SetInertia(float inertia)
{
    if (m_Drivetrain)
        m_Drivetrain->Engine.SetInertia(inertia);
}

void WheeledVehiclePhysics::SetTraction(float multiplier)
{
    // Uses the mass from the last SetMass, so a new mass needs this call again. 1500 kg with a
    // multiplier of 1 gives 75000.
    CorneringStiffness = m_Mass * CorneringStiffnessPerKilogram * multiplier;
}

void WheeledVehiclePhysics::SetDriveType(DriveType type)
{
    m_DriveWheels.clear();
    for (WheelPhysics* wheel : Wheels) {
        // Relies on the ratios from Setup. The list is rebuilt from nothing, so repeated calls
        // don't add a wheel twice.
        const DriveType axle = wheel->PositionRatio > 0.5f ? DriveType::FWD : DriveType::RWD;
        wheel->CanDrive = type == DriveType::AWD || type == axle;
        if (wheel->CanDrive)
            m_DriveWheels.push_back(wheel);
    }
}

void WheeledVehiclePhysics::SetMaxSpeed(float speed)
{
    MaxSpeedForward = speed;
    // A speed of 200 gives 5000 revolutions. A trailer takes only the speed limit.
    if (m_Drivetrain)
        m_Drivetrain->Engine.SetMaximumRPM(Math::RoundToInt(speed * RPMPerTopSpeed));
}

void WheeledVehiclePhysics::SetupGears(int gears)
{
    if (m_Drivetrain)
        m_Drivetrain->Transmission.SetupGears(gears);
}

void WheeledVehiclePhysics::SetCenterOfMass(float length, float height)
{
    CenterOfMassPosition = length;
    CenterOfMassHeightOffset = height;
    // Measured from the frame that Setup found among the wheels. The copy is kept because
    // ComputeForces needs the height in the job.
    m_CenterOfMass = {0.0f, m_VehicleFrame.BaseHeight + height, m_VehicleFrame.Along(length)};
    m_Body->SetCenterOfMass(m_CenterOfMass);
}

float WheeledVehiclePhysics::GetWheelForceDistance(const WheelPhysics& wheel) const
{
    const Spring& spring = wheel.Spring();
    // Adds the wheel's radius, the height of the centre of mass above the wheel, and the part of
    // the spring beyond its target. With 0.35, 0.05 and half of a 0.2 spring that makes 0.5.
    return wheel.Radius + (m_Body->CenterOfMass().y - LocalPositionOf(wheel).y) +
           (1.0f - spring.TargetPosition) * spring.MaxLength;
}

void WheeledVehiclePhysics::UpdateWheelsForceDistance()
{
    // Each wheel keeps a copy, which goes stale when its spring, its radius or the centre of mass
    // changes.
    for (WheelPhysics* wheel : Wheels)
        wheel->ForceDistance = GetWheelForceDistance(*wheel);
}

} // namespace Quarro::Vehicles
