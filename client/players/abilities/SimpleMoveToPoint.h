#pragma once

#include "client/players/abilities/Ability.h"
#include "client/players/abilities/GroundSearch.h"
#include "engine/base/Math.h"

namespace Quarro {

/// Carries a character without a mover along a straight line over the ground, through whatever is in the way.
class SimpleMoveToPoint final : public Ability {
public:
    SimpleMoveToPoint();

    /// Faces the point and starts unless it is running. `speed` is in metres per second.
    void SetTarget(Vec3 position, float speed, bool findHeight, float findHeightOffset);

private:
    void AbilityStarted() override;
    void FixedUpdate() override;

    Vec3 m_TargetPosition{0.0f};
    /// Level, from where the walk began to its target.
    Vec3 m_Heading{0.0f};
    Vec3 m_Velocity{0.0f};
    GroundSearch m_Search;
};

} // namespace Quarro
