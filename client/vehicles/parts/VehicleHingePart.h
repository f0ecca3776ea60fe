#pragma once

#include "client/vehicles/parts/VehiclePart.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Quarro {
class HingeJoint;
class MeshRenderer;
} // namespace Quarro

namespace Quarro::Vehicles {

/// A part that swings open. Shut, it is a rigid piece of the vehicle. Open, it is hidden, and a copy of its children
/// swings on a hinge as a body of its own, until it has shut again and is folded back.
class VehicleHingePart : public VehiclePart {
public:
    void Setup(VehiclePartType type, VehiclePartSide side) override;

    /// `speed` is the strength of the spring that does it. A close lets go of a part that is open by more than `limit`
    /// degrees.
    void Open(float speed, float limit = Math::Infinity);
    void Close(float speed);
    /// Lets it swing freely.
    void Stop();

    bool IsOpen() const { return static_cast<bool>(m_HingeJoint); }
    /// How far it is open, in degrees.
    float Swing() const;

    /// An open one is shut first, with its sound.
    void OnDestroy() override;

protected:
    /// In the part's own space.
    virtual Vec3 GetHingeJointAxis() const = 0;
    /// Which way round that axis it opens: 1, -1, or 0 for a side that it has no business on.
    virtual float OpeningSign() const = 0;
    float SignOf(VehiclePartSide positive, VehiclePartSide negative) const;

private:
    void CreateHingeJoint();
    void RemoveHingeJoint();
    void ShowRigidPart(bool isShown) const;
    Routine WatchClosing();
    void CheckClosed();

    float GetJointSpringTargetPosition() const;
    bool IsClosingVelocity(float velocity, float baseCloseVelocity) const;

    std::vector<Handle<MeshRenderer>> m_MeshRenderers;
    Handle<SceneObject> m_HingeObject;
    Handle<HingeJoint> m_HingeJoint;
    Subscription m_JointBreak;
    float m_OpenAngleLimit = Math::Infinity;
    bool m_IsClosing = false;
};

} // namespace Quarro::Vehicles
