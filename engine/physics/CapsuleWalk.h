#pragma once

#include "engine/physics/GroundContact.h"
#include "engine/physics/Queries.h"

#include <vector>

namespace Quarro::Physics {

struct WalkRules {
    /// The least upward share of a walkable surface's normal.
    float SlopeCosine = 0.0f;
    float StepOffset = 0.0f;
    float PerchOffset = 0.0f;
    float PerchAdditionalHeight = 0.0f;
};

/// The geometry of one move of a character's capsule. It knows nothing of velocity or time.
///
/// The capsule is cast at its true size and then set back so that it keeps a thin skin of air around it. That is what
/// lets it glide over the seams between triangles, which it never touches.
class CapsuleWalk {
public:
    static constexpr float Skin = 0.01f;

    /// `shape` is the capsule relative to the feet.
    CapsuleWalk(const Capsule& shape, Vec3 feet, const WalkRules& rules, Filter obstacles);

    Vec3 Feet() const { return m_Feet; }
    /// Whatever stopped or turned the capsule so far.
    const std::vector<RayHit>& Obstructions() const { return m_Obstructions; }

    /// What is left of a motion that may go into none of those.
    Vec3 Deflect(Vec3 motion) const;

    void PushOut();
    /// Goes along the ground by a level displacement: up slopes and steps, and along walls.
    void Walk(Vec3 displacement, const GroundContact& ground);
    /// Goes through the air, sliding along whatever is in the way. With `canLand` walkable ground ends the descent.
    void Fly(Vec3 displacement, bool canLand);

    GroundContact FindGround(float maxDistance) const;
    void StandOn(const GroundContact& ground) { m_Feet = ground.Position; }

private:
    Capsule ShapeAt(Vec3 feet, float swelling = 0.0f) const;
    bool IsWalkable(Vec3 normal) const { return normal.y >= m_Rules.SlopeCosine; }
    /// Moves until the skin touches something, and leaves in `displacement` what was not used.
    std::optional<RayHit> Advance(Vec3& displacement, bool mayLeaveOverlaps = false);
    bool TryStepUp(Vec3 displacement, float floorHeight);
    Vec3 SurfaceNormalAt(const RayHit& hit) const;
    GroundContact FindGroundUnderAxis(GroundContact leaning) const;

    Capsule m_Shape;
    Vec3 m_Feet;
    WalkRules m_Rules;
    Filter m_Obstacles;
    std::vector<RayHit> m_Obstructions;
};

} // namespace Quarro::Physics
