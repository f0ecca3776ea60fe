#include "client/world/objects/Movement.h"

#include "client/world/objects/MapObjectPlace.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

/// Degrees a second for each metre a second of speed.
constexpr float TurnRate = 1800.0f;

} // namespace

Movement::~Movement()
{
    if (m_Rigidbody)
        m_Rigidbody->Destroy();
}

void Movement::SetTarget(const Vec3& position, const Quat& rotation, float speed)
{
    m_StartPosition = m_MapObject.GetPosition();
    m_StartRotation = m_MapObject.Rotation;
    const float distance = glm::distance(m_StartPosition, position);
    const float angle = Math::Angle(m_StartRotation, rotation);

    const bool isThere = Math::Approximately(distance, 0.0f) && Math::Approximately(angle, 0.0f);
    const bool canGo = speed > 0.0f && Math::IsFinite(Vec2(speed, distance)) && Math::IsFinite(rotation);
    if (isThere || !canGo) {
        m_MapObject.StopMove();
        return;
    }

    m_TargetPosition = position;
    m_TargetRotation = rotation;
    m_StartTime = Time::UnscaledNow();
    m_PositionDuration = distance / speed;
    m_RotationDuration = angle / (speed * TurnRate);
    if (m_Loop.IsDone())
        m_Loop = RunLoop();
}

Routine Movement::RunLoop()
{
    // The first frame passes here, so that the movement cannot end before it owns its loop.
    do {
        CreateRigidbody();
        co_await Wait::NextFrame();
    } while (Update());
    m_MapObject.StopMove();
}

bool Movement::Update()
{
    const auto seconds = static_cast<float>(Time::UnscaledNow() - m_StartTime);
    const bool hasArrived = seconds >= m_PositionDuration;
    const bool hasTurned = seconds >= m_RotationDuration;

    // The path is an arc about the world's origin, as on every other player's screen.
    const Vec3 position =
        hasArrived ? m_TargetPosition : Math::Slerp(m_StartPosition, m_TargetPosition, seconds / m_PositionDuration);
    const Quat rotation =
        hasTurned ? m_TargetRotation : Math::Slerp(m_StartRotation, m_TargetRotation, seconds / m_RotationDuration);
    if (!Math::IsFinite(position))
        return false;
    m_MapObject.MoveOn(position, rotation);
    return !hasArrived || !hasTurned;
}

void Movement::CreateRigidbody()
{
    SceneObject* const object = m_MapObject.Object();
    if (!object || object->GetComponent<RigidBody>())
        return;
    m_Rigidbody = &object->AddComponent<RigidBody>();
    m_Rigidbody->SetKinematic(true);
}

} // namespace Quarro
