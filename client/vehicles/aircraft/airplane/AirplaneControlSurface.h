#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro::Skyvane {

class AirplaneController;
struct AirplaneInput;

/// `WHEEL` is a leg or a door of the landing gear.
enum class ControlSurfaceType { RUDDER, ELEVATOR, FLAP, AILERON_LEFT, AILERON_RIGHT, WHEEL };

/// Eases a hinged part towards the angle that its control asks for. It is only for show.
class AirplaneControlSurface final : public Component {
public:
    ControlSurfaceType type = ControlSurfaceType::RUDDER;
    /// The hinge, in the part's own axes.
    Vec3 rotationAxis = Axis::Right;
    /// Degrees at a full control.
    float maxAngle = 30.0f;
    /// The share of the remaining turn that it makes per second.
    float smoothSpeed = 2.0f;
    Handle<SceneObject> surfaceObject;
    /// When set, the hinge runs from the part to this sibling.
    Handle<SceneObject> relativePosition;

    /// The left aileron mirrors the hinge of the right one, which must come first.
    void Initialize(AirplaneController& controller);
    void UpdateInput(const AirplaneInput& input);
    void SetInput(float inputValue) { m_GoalAngle = maxAngle * inputValue; }

    void OnStart() override;
    void OnUpdate() override;

private:
    float InputFrom(const AirplaneInput& input) const;
    void HingeTowards(Vec3 localPoint);

    Quat m_StartRotation;
    float m_GoalAngle = 0.0f;
    float m_CurrentRotationAngle = 0.0f;
    bool m_IsCustomRotationAxis = false;
};

} // namespace Quarro::Skyvane
