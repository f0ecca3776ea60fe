#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Quarro {
class RigidBody;
}

namespace Brinecraft::Keelworks::ShipController {

/// While dropped, it pulls its ship back towards where it fell, and drags along the bottom when the pull is too hard.
class Anchor final : public Quarro::Component {
public:
    bool dropOnStart = false;
    float forceCoefficient = 10.0f;
    /// Metres of slack.
    float zeroForceRadius = 2.0f;
    /// The most that it holds, in newtons.
    float dragForce = 500.0f;
    /// Where the chain leaves the ship.
    Quarro::Vec3 localAnchorPoint;

    Quarro::Handle<Quarro::RigidBody> ParentBody;
    /// Where it lies, in the world.
    Quarro::Vec3 AnchorPosition;
    bool Dropped = false;
    bool IsDragging = false;

    Quarro::Vec3 AnchorPoint() const;
    void Drop();
    void Weigh() { Dropped = false; }

    void OnStart() override;
    void OnFixedUpdate() override;

private:
    /// From the anchor to the ship, level.
    Quarro::Vec3 _distance;
};

} // namespace Brinecraft::Keelworks::ShipController
