/*
 * Turns a hit, given by its kind, the side it came from and the bone it struck, into the name of
 * the clip that answers it. GetSide sorts the attacker's direction into one of four sides, whose
 * enum value then indexes the tables of clip names. GetAnimationName settles photos, frontal
 * strikes, head hits and unaimed blows first, and only then combines body part and side.
 */
#include "client/players/abilities/HitReaction.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace Quarro {

namespace {

constexpr std::string_view BaseAnimationPath = "Common/ped/";

// By side.
constexpr std::array<std::string_view, 4> GenericClips = {"hit_l", "hit_r", "hit_behind", "hit_front"};
// Both tables follow the order of TakeDamageSide, because GetAnimationName uses its value as the
// index.
constexpr std::array<std::string_view, 4> ShotSuffixes = {"frmlt", "frmrt", "frmbk", "frmft"};

struct BodyPart {
    std::string_view Name;
    /// The side from which the rest of the body hides it.
    std::optional<TakeDamageSide> HiddenFrom;
};

// A bone without a case gives none, so a shot there plays no clip.
std::optional<BodyPart> PartOf(Bone bone)
{
    switch (bone) {
    case Bone::LeftUpperLeg:
    case Bone::LeftLowerLeg:
        return BodyPart{"legl", TakeDamageSide::Right};
    case Bone::RightUpperLeg:
    case Bone::RightLowerLeg:
        return BodyPart{"legr", TakeDamageSide::Left};
    case Bone::UpperSpine:
    case Bone::LowerSpine:
        return BodyPart{"stomach", std::nullopt};
    case Bone::LeftUpperArm:
    case Bone::LeftLowerArm:
    case Bone::LeftHand:
        return BodyPart{"arml", TakeDamageSide::Right};
    case Bone::RightUpperArm:
    case Bone::RightLowerArm:
    case Bone::RightHand:
        return BodyPart{"armr", TakeDamageSide::Left};
    default:
        return std::nullopt;
    }
}

} // namespace

TakeDamageSide HitReaction::GetSide(Vec3 forward, Vec3 towardsAttacker)
{
    // The signed angle is wrapped into one turn: -90 becomes 270, which is the right side.
    const float angle = Math::Repeat(Math::SignedAngle(towardsAttacker, forward, Axis::Up), 360.0f);
    if (angle > 45.0f && angle < 135.0f)
        return TakeDamageSide::Left;
    if (angle > 135.0f && angle < 225.0f)
        return TakeDamageSide::Back;
    if (angle > 225.0f && angle < 315.0f)
        return TakeDamageSide::Right;
    return TakeDamageSide::Front;
}

std::optional<std::string> HitReaction::GetAnimationName() const
{
    const auto side = static_cast<std::size_t>(Side);
    if (Kind == Attack::Photo)
        return std::nullopt;
    if (Kind == Attack::Strike && Side == TakeDamageSide::Front)
        return StrikeClip;
    if (Kind != Attack::Shot || Struck == Bone::Head)
        return fmt::format("{}{}", BaseAnimationPath, GenericClips.at(side));

    const std::optional<BodyPart> part = PartOf(Struck);
    // An empty HiddenFrom equals no side, so the stomach reacts from all four.
    if (!part || part->HiddenFrom == Side)
        return std::nullopt;
    // A shot in the left leg from the front gives "Common/ped/dam_legl_frmft".
    return fmt::format("{}dam_{}_{}", BaseAnimationPath, part->Name, ShotSuffixes.at(side));
}

bool HitReaction::IsUpperBody() const
{
    // Relies on the enum keeping both arms in one unbroken run, LeftUpperArm first and RightHand
    // last.
    const bool isArm = Struck >= Bone::LeftUpperArm && Struck <= Bone::RightHand;
    return Kind == Attack::Shot && isArm && Side == TakeDamageSide::Front;
}

} // namespace Quarro
