#pragma once

#include "engine/physics/Joint.h"

#include <optional>

namespace Quarro {

/// How far the two bodies may turn from their rest pose about the axes of the joint's object, in degrees.
struct AngularLimits {
    float LowX = 0.0f;
    float HighX = 0.0f;
    /// To either side: Y up to 180, Z up to 85.
    float Y = 0.0f;
    float Z = 0.0f;
};

struct ConfigurableJointSettings {
    /// The two points that are held together, each in the space of its own body's object.
    Vec3 Anchor{0.0f};
    Vec3 ConnectedAnchor{0.0f};
    /// None turns freely.
    std::optional<AngularLimits> Limits;
    /// The share of the joint's pull that its own body feels, up to 1: at 0.5 it tows as if twice as heavy.
    float MassScale = 1.0f;
    bool BodiesCollide = false;
    /// Newtons.
    float BreakForce = Joint::Unbreakable;
};

/// A ball joint between two bodies, with optional limits.
class ConfigurableJoint final : public Joint {
public:
    void Connect(const ConfigurableJointSettings& settings, RigidBody& other);

    void Drive(float deltaSeconds) override;

private:
    float m_MassScale = 1.0f;
};

} // namespace Quarro
