/*
 * Holds a ship near the spot where its anchor fell, with a spring that acts only on the level
 * distance and only beyond the slack.
 */
#include "client/vehicles/ships/Anchor.h"

#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Brinecraft::Keelworks::ShipController {

using namespace Quarro;

Vec3 Anchor::AnchorPoint() const
{
    return Object().TransformPoint(localAnchorPoint);
}

void Anchor::Drop()
{
    // A second drop keeps the first position, as only the change from weighed to dropped records
    // one.
    if (!std::exchange(Dropped, true))
        AnchorPosition = AnchorPoint();
}

void Anchor::OnStart()
{
    ParentBody = Object().GetComponentInParents<RigidBody>();
    if (!ParentBody)
        Log::Error("No rigidbody found on object {} or its parents. Anchor script needs rigidbody to function.",
                   Object().Name());
    if (dropOnStart)
        Drop();
}

void Anchor::OnFixedUpdate()
{
    /// Newtons per square metre of stretch.
    constexpr float ChainStiffness = 100.0f;

    if (!Dropped || !ParentBody)
        return;

    const Vec3 previousDistance =
        std::exchange(_distance, Math::ProjectOnPlane(AnchorPoint() - AnchorPosition, Axis::Up));
    const float stretch = glm::length(_distance) - zeroForceRadius;
    if (stretch < 0.0f)
        return;

    // The pull grows with the square of the stretch. With the defaults, 0.5 m beyond the slack
    // gives 0.25 * 100 * 10 = 250 N; 1 m gives 1000 N, which drags and is cut to 500 N.
    const float pull = stretch * stretch * ChainStiffness * forceCoefficient;
    IsDragging = pull > dragForce;
    if (IsDragging)
        AnchorPosition += _distance - previousDistance;
    ParentBody->AddForceAtPosition(-Math::Normalized(_distance) * std::min(pull, dragForce), AnchorPoint());
}

} // namespace Brinecraft::Keelworks::ShipController
