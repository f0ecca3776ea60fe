/*
 * Turns control values into goal angles and eases a visible part towards them. `UpdateInput` or
 * `SetInput` only stores the goal; the part moves in `OnUpdate`, frame by frame. A part with a
 * hinge point turns by increments about a computed axis, while others blend towards a rotation
 * built from their starting pose.
 */
#include "client/vehicles/aircraft/airplane/AirplaneControlSurface.h"

#include "client/vehicles/aircraft/Turning.h"
#include "client/vehicles/aircraft/airplane/AirplaneController.h"
#include "engine/async/Time.h"

namespace Quarro::Skyvane {

void AirplaneControlSurface::Initialize(AirplaneController& controller)
{
    auto& surfaces = controller.controlSurfacesByType;
    // `emplace` keeps the first surface of a type, so a second elevator would not replace it in
    // the map.
    surfaces.emplace(type, this);
    if (type != ControlSurfaceType::AILERON_LEFT)
        return;

    const auto right = surfaces.find(ControlSurfaceType::AILERON_RIGHT);
    // With the right reference at x = 3 and the left aileron at x = -1, the other coordinates
    // being equal, the mirrored point is at x = -3 and the hinge becomes (-2, 0, 0).
    if (surfaceObject && right != surfaces.end() && right->second->relativePosition)
        HingeTowards(right->second->relativePosition->LocalPosition() * Vec3(-1.0f, 1.0f, 1.0f));
}

void AirplaneControlSurface::UpdateInput(const AirplaneInput& input)
{
    SetInput(InputFrom(input));
}

float AirplaneControlSurface::InputFrom(const AirplaneInput& input) const
{
    switch (type) {
    case ControlSurfaceType::RUDDER:
        return input.yaw;
    case ControlSurfaceType::ELEVATOR:
        return input.pitch;
    case ControlSurfaceType::FLAP:
        return static_cast<float>(input.flaps);
    case ControlSurfaceType::AILERON_LEFT:
    case ControlSurfaceType::AILERON_RIGHT:
        return -input.roll;
    // Gear has no control of its own here and would get a goal of 0, so a leg must be driven
    // through `SetInput`.
    case ControlSurfaceType::WHEEL:
        break;
    }
    return 0.0f;
}

void AirplaneControlSurface::HingeTowards(Vec3 localPoint)
{
    rotationAxis = localPoint - surfaceObject->LocalPosition();
    m_IsCustomRotationAxis = true;
}

void AirplaneControlSurface::OnStart()
{
    if (!surfaceObject)
        return;
    m_StartRotation = surfaceObject->LocalRotation();
    if (relativePosition)
        HingeTowards(relativePosition->LocalPosition());
}

void AirplaneControlSurface::OnUpdate()
{
    if (!surfaceObject)
        return;

    const float share = Time::Delta() * smoothSpeed;
    if (m_IsCustomRotationAxis) {
        const float angle = Math::Lerp(m_CurrentRotationAngle, m_GoalAngle, share);
        // `TurnAbout` adds to the present rotation, so only the difference is passed. With a goal
        // of 30 degrees and a share of 0.04, the first frame turns 1.2 degrees and the second
        // 1.152.
        Vehicles::TurnAbout(*surfaceObject, rotationAxis, angle - m_CurrentRotationAngle);
        m_CurrentRotationAngle = angle;
    } else {
        const Quat goal = m_StartRotation * Math::FromEuler(rotationAxis * m_GoalAngle);
        surfaceObject->SetLocalRotation(Math::Slerp(surfaceObject->LocalRotation(), goal, share));
    }
}

} // namespace Quarro::Skyvane
