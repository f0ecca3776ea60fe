#pragma once

#include "engine/physics/Joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>
#include <optional>

namespace Quarro::Physics {

class BodyProxy;
class Simulation;

/// A joint in Bullet's terms: two frames whose origins are held together and which may turn within limits.
struct JointLayout {
    Handle<RigidBody> Other;
    /// Each relative to its body's object, in metres. Without another body the second is not used.
    btTransform OwnFrame;
    btTransform OtherFrame;
    /// How far the own frame may turn from the other, in radians. An axis whose low lies above its high is free.
    btVector3 LowAngles;
    btVector3 HighAngles;
    bool BodiesCollide = false;
    float BreakForce = Joint::Unbreakable;
    /// Which of the two is brought along when a teleport tears them apart.
    bool OwnBodyFollows = false;
};

/// Keeps Bullet's constraint in the world for as long as the joint and both of its bodies are.
class JointProxy {
public:
    explicit JointProxy(Joint& owner);
    ~JointProxy();

    Joint& Owner() const { return m_Owner; }
    void Connect(const JointLayout& layout);
    void Disconnect();
    void Enable();
    void Disable();
    /// Called before a body leaves the world.
    void LetGoOf(const BodyProxy& body);

    void PrepareStep(float deltaSeconds);
    bool IsBroken() const;

    /// None while the joint does not hold.
    btGeneric6DofSpring2Constraint* Native() const { return m_Native.get(); }
    /// What the joint did to its bodies in the last step.
    const btJointFeedback& Feedback() const { return m_Feedback; }

private:
    void Create(BodyProxy& own, BodyProxy* other);
    void Release();
    void CloseGap(BodyProxy& own, BodyProxy& other) const;

    Joint& m_Owner;
    std::shared_ptr<Simulation> m_Simulation;
    std::optional<JointLayout> m_Layout;
    bool m_HasOtherBody = false;
    unsigned m_SeenTeleports = 0;
    /// Stands in for the other body of a joint with the world.
    btRigidBody m_Ground{0.0, nullptr, nullptr};
    std::unique_ptr<btGeneric6DofSpring2Constraint> m_Native;
    btJointFeedback m_Feedback;
};

} // namespace Quarro::Physics
