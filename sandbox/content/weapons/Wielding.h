#pragma once

#include "sandbox/content/people/Motion.h"

#include <optional>
#include <string>
#include <vector>

/// How people hold and use weapons.
namespace Quarro::Sandbox::Weapons {

/// Where the hands are while they hold something. Metres and degrees, as in a `Pose`.
struct Hold {
    /// The right wrist, from the point between the shoulders.
    Vec3 Wrist;
    /// Pitch, yaw and twist of the right hand; at zero a barrel points ahead and a blade up.
    Vec3 Angles{};
    /// The left wrist from the right one, in the weapon's axes. Without it the left arm stays as it is.
    std::optional<Vec3> Support{};
    /// The left hand, turned from the right one.
    Vec3 SupportAngles{};
    /// How far the shoulders are turned to the right.
    float Twist = 0.0f;

    [[nodiscard]] Hold Moved(Vec3 shift, Vec3 turn = {}) const;
    [[nodiscard]] Hold SupportedAt(Vec3 support) const;

    /// The body, facing ahead, with its hands in this hold.
    People::Pose operator()(const People::Pose& body) const;
};

/// The part of a clip, from 0 to 1, in which a blow can land.
struct HitWindow {
    float Start = 0.0f;
    float End = 0.0f;
};

/// A clip under the name that the game asks an item for. Clips of one name are its variants, in order.
struct Move {
    std::string Name;
    People::Motion Clip;
    std::optional<HitWindow> Hits{};
};

struct MoveGroup {
    std::string Name;
    std::vector<Move> Moves;
};

/// Turns a body that stands, walks or crouches into one that also holds its weapon.
using Carriage = std::function<People::Pose(const People::Pose&)>;

/// The point between the shoulders, in the clip's space.
Vec3 ChestOf(const People::Pose& pose);

/// Left foot ahead, knees loose. The hips are square, so that a clip for the upper body fits any legs.
People::Pose Braced();

/// Standing and stepping in every direction while facing ahead, upright and crouched.
std::vector<Move> Footwork(const Carriage& upright, const Carriage& crouched);

/// The crouched rolls, which are the same whatever is in the hand.
MoveGroup CommonMoves();
std::vector<MoveGroup> MeleeMoves();
std::vector<MoveGroup> GunMoves();

/// When the hands do what can be heard, as phases of their clips.
inline constexpr float MagazineOutPhase = 0.2f;
inline constexpr float MagazineInPhase = 0.6f;
inline constexpr float ChamberPhase = 0.8f;
/// Seconds from a repeater's shot to the working of its action.
inline constexpr float RackSeconds = 0.4f;

} // namespace Quarro::Sandbox::Weapons
