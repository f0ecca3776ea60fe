#include "engine/physics/CapsuleWalk.h"

#include "engine/physics/bullet/MoverQueries.h"

#include <algorithm>

namespace Quarro::Physics {
namespace {

constexpr int MostSlides = 5;
constexpr int MostPushes = 6;
/// Motions shorter than this, in metres, are not worth a cast.
constexpr float Negligible = 1e-4f;
/// Far from the origin a float cannot place the feet more finely than this, in metres.
constexpr float SkinTolerance = 0.003f;
/// A normal with a smaller upward share is a wall's.
constexpr float WallCosine = 0.02f;
/// A contact normal with a larger upward share needs no second look.
constexpr float LevelCosine = 0.999f;

Vec3 Level(Vec3 vector)
{
    return {vector.x, 0.0f, vector.z};
}

/// Tilts a level motion onto a slope. Its heading and its level speed stay.
Vec3 AlongSlope(Vec3 motion, Vec3 normal)
{
    return {motion.x, -glm::dot(Level(motion), normal) / normal.y, motion.z};
}

/// The normal of an upright wall in place of a surface that must be neither climbed nor ducked under.
Vec3 AsWall(Vec3 normal)
{
    const Vec3 level = Math::Normalized(Level(normal));
    return level == Vec3() ? normal : level;
}

/// What is left of a motion that may not go into any of the surfaces.
Vec3 SlideAlong(Vec3 motion, std::span<const RayHit> surfaces)
{
    const auto isAllowed = [&](Vec3 candidate) {
        const float slack = glm::length(candidate) * Negligible;
        return std::ranges::all_of(surfaces,
                                   [&](const RayHit& hit) { return glm::dot(candidate, hit.Normal) >= -slack; });
    };
    if (isAllowed(motion))
        return motion;

    for (const RayHit& hit : surfaces) {
        const Vec3 along = Math::ProjectOnPlane(motion, hit.Normal);
        if (glm::dot(motion, hit.Normal) < 0.0f && isAllowed(along))
            return along;
    }
    for (std::size_t first = 0; first < surfaces.size(); ++first) {
        for (std::size_t second = 0; second < first; ++second) {
            const Vec3 crease = Math::Normalized(glm::cross(surfaces[first].Normal, surfaces[second].Normal));
            if (const Vec3 along = crease * glm::dot(motion, crease); crease != Vec3() && isAllowed(along))
                return along;
        }
    }
    return {};
}

} // namespace

CapsuleWalk::CapsuleWalk(const Capsule& shape, Vec3 feet, const WalkRules& rules, Filter obstacles)
    : m_Shape(shape), m_Feet(feet), m_Rules(rules), m_Obstacles(std::move(obstacles))
{}

Capsule CapsuleWalk::ShapeAt(Vec3 feet, float swelling) const
{
    return {m_Shape.Start + feet, m_Shape.End + feet, m_Shape.Radius + swelling};
}

void CapsuleWalk::PushOut()
{
    for (int push = 0; push < MostPushes; ++push) {
        const auto overlap = DeepestOverlap(ShapeAt(m_Feet, Skin - SkinTolerance), m_Obstacles);
        if (!overlap)
            return;

        // The way out of one thing must not lead through another: a car cannot press the character into the road.
        Vec3 way = overlap->Normal * (overlap->Distance + SkinTolerance);
        if (const auto hit = Advance(way, true)) {
            way = Math::ProjectOnPlane(way, hit->Normal);
            Advance(way, true);
        }
    }
}

std::optional<RayHit> CapsuleWalk::Advance(Vec3& displacement, bool mayLeaveOverlaps)
{
    const float length = glm::length(displacement);
    if (length < Negligible) {
        displacement = {};
        return std::nullopt;
    }

    const Vec3 direction = displacement / length;
    // A surface met at a slant takes the skin from further away.
    const float lookAhead = 4.0f * Skin;
    const auto hit = mayLeaveOverlaps ? Cast(ShapeAt(m_Feet), direction, length + lookAhead, m_Obstacles)
                                      : CastBlocking(ShapeAt(m_Feet), direction, length + lookAhead, m_Obstacles);
    float travel = length;
    if (hit)
        travel = Math::Clamp(hit->Distance - Skin / -glm::dot(direction, hit->Normal), 0.0f, length);

    m_Feet += direction * travel;
    displacement = direction * (length - travel);
    return travel < length ? hit : std::nullopt;
}

void CapsuleWalk::Walk(Vec3 displacement, const GroundContact& ground)
{
    // On an edge the capsule is best left to roll over it; a real slope is followed from the start.
    Vec3 slope = ground.SurfaceNormal;
    for (int slide = 0; slide < MostSlides; ++slide) {
        Vec3 remaining = AlongSlope(displacement, slope);
        std::optional<RayHit> hit = Advance(remaining);
        if (!hit)
            return;

        displacement = Level(remaining);
        if (IsWalkable(hit->Normal)) {
            slope = hit->Normal;
            continue;
        }
        if (hit->Normal.y > -WallCosine && TryStepUp(displacement, ground.Hit.Point.y))
            return;

        hit->Normal = AsWall(hit->Normal);
        m_Obstructions.push_back(*hit);
        displacement = Level(Deflect(displacement));
    }
}

bool CapsuleWalk::TryStepUp(Vec3 displacement, float floorHeight)
{
    const Vec3 start = m_Feet;
    Vec3 lift = Axis::Up * m_Rules.StepOffset;
    Advance(lift);
    const float lifted = m_Feet.y - start.y;

    // The capsule must get its skin and a little more over the edge, or it would come down beside it.
    Vec3 stride = Math::Normalized(displacement) * std::max(glm::length(displacement), 3.0f * Skin);
    if (const auto wall = Advance(stride)) {
        stride = Math::ProjectOnPlane(stride, AsWall(wall->Normal));
        Advance(stride);
    }

    const GroundContact step = FindGround(lifted + Skin);
    const bool isStep = step.IsWalkableGround() && !step.IsRayResult && step.Position.y > start.y + Negligible &&
                        step.Hit.Point.y <= floorHeight + m_Rules.StepOffset + Skin;
    m_Feet = isStep ? step.Position : start;
    return isStep;
}

void CapsuleWalk::Fly(Vec3 displacement, bool canLand)
{
    for (int slide = 0; slide < MostSlides; ++slide) {
        std::optional<RayHit> hit = Advance(displacement);
        if (!hit)
            return;

        if (canLand && IsWalkable(hit->Normal) && displacement.y <= 0.0f) {
            displacement = AlongSlope(displacement, hit->Normal);
            continue;
        }
        m_Obstructions.push_back(*hit);
        displacement = Deflect(displacement);
    }
}

Vec3 CapsuleWalk::Deflect(Vec3 motion) const
{
    // Pressing against a steep slope must neither lift the character up it nor hold it there.
    for (const RayHit& hit : m_Obstructions) {
        const Vec3 wall = AsWall(hit.Normal);
        if (hit.Normal.y > WallCosine && !IsWalkable(hit.Normal) && glm::dot(motion, wall) < 0.0f)
            motion = Math::ProjectOnPlane(motion, wall);
    }
    return SlideAlong(motion, m_Obstructions);
}

/// A round foot on an edge gets a normal that belongs to neither face, so the face just beyond the edge is looked up.
Vec3 CapsuleWalk::SurfaceNormalAt(const RayHit& hit) const
{
    constexpr float Inset = 0.01f;
    constexpr float ProbeHeight = 0.05f;
    if (hit.Normal.y > LevelCosine)
        return hit.Normal;

    const Vec3 above = hit.Point - AsWall(hit.Normal) * Inset + Axis::Up * ProbeHeight;
    const auto face = CastRay(above, Axis::Down, 2.0f * ProbeHeight, m_Obstacles);
    return face && face->Normal.y > hit.Normal.y ? face->Normal : hit.Normal;
}

GroundContact CapsuleWalk::FindGround(float maxDistance) const
{
    // On the steepest walkable slope the skin is about twice as thick from above.
    const auto hit = CastBlocking(ShapeAt(m_Feet), Axis::Down, maxDistance + 3.0f * Skin, m_Obstacles);
    if (!hit)
        return {.Position = m_Feet};

    GroundContact ground{.HitGround = true, .SurfaceNormal = SurfaceNormalAt(*hit), .Hit = *hit};
    ground.Distance = std::max(hit->Distance - Skin / std::max(hit->Normal.y, WallCosine), 0.0f);
    ground.Position = m_Feet + Axis::Down * ground.Distance;

    const float overhang = glm::length(Level(hit->Normal)) * m_Shape.Radius;
    ground.IsWalkable =
        IsWalkable(ground.SurfaceNormal) && (IsWalkable(hit->Normal) || overhang <= m_Rules.PerchOffset);
    return ground.IsWalkable ? ground : FindGroundUnderAxis(ground);
}

/// The capsule leans on an edge or a steep face. It stands all the same when there is a floor close under it.
GroundContact CapsuleWalk::FindGroundUnderAxis(GroundContact leaning) const
{
    const bool isOnEdge = IsWalkable(leaning.SurfaceNormal);
    const float reach = isOnEdge ? m_Rules.StepOffset + m_Rules.PerchAdditionalHeight : 2.0f * Skin;
    const Capsule shape = ShapeAt(leaning.Position);
    const Vec3 lowerEnd = shape.Start.y < shape.End.y ? shape.Start : shape.End;
    const auto floor = CastRay(lowerEnd, Axis::Down, m_Shape.Radius + reach, m_Obstacles);
    if (!floor || !IsWalkable(floor->Normal))
        return leaning;

    leaning.IsWalkable = true;
    if (!isOnEdge) {
        leaning.IsRayResult = true;
        leaning.SurfaceNormal = floor->Normal;
        leaning.Hit = *floor;
    }
    return leaning;
}

} // namespace Quarro::Physics
