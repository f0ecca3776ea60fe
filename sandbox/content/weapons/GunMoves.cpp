/*
 * Builds the animation groups for guns and the camera out of a few holds. A hold applied to a body
 * gives a pose, and poses set at phases from 0 to 1 make a clip, once for a standing body and once
 * for a crouching one. Pistols and long guns get a full set of moves, while two smaller groups
 * replace only the firing of a long gun.
 */
#include "sandbox/content/people/Motions.h"
#include "sandbox/content/weapons/Wielding.h"

namespace Quarro::Sandbox::Weapons {

using namespace People;

namespace {

/// The ways of holding one kind of gun.
struct Drill {
    // Firing and reloading begin and end here, so that they join the held aim without a jump.
    Hold Aimed;
    Hold Lowered;
    /// The left wrist from the right one when it takes the magazine.
    Vec3 AtMagazine;
    // Stretches the whole reload, whose keys are phases: at 1.8 the key at 0.4 falls at 0.72
    // seconds.
    float ReloadSeconds = 1.0f;
};

constexpr Drill PistolDrill{
    .Aimed = {.Wrist = {0.07f, 0.04f, 0.47f}, .Support = Vec3(-0.07f, -0.03f, 0.01f), .SupportAngles = {0, 15, 0}},
    .Lowered = {.Wrist = {0.06f, -0.34f, 0.28f},
                .Angles = {48, -8, 0},
                .Support = Vec3(-0.07f, -0.03f, 0.01f),
                .SupportAngles = {0, 15, 0}},
    .AtMagazine = {-0.05f, -0.1f, -0.02f},
    .ReloadSeconds = 1.3f};

// The right wrist is only 0.16 ahead, against the pistol's 0.47, because the butt lies 0.3 behind
// the fist and has to meet the shoulder.
constexpr Drill LongGunDrill{.Aimed = {.Wrist = {0.15f, -0.04f, 0.16f},
                                       .Support = Vec3(-0.08f, -0.01f, 0.31f),
                                       .SupportAngles = {-10, 35, -70},
                                       .Twist = 35},
                             .Lowered = {.Wrist = {0.15f, -0.22f, 0.14f},
                                         .Angles = {28, -38, 0},
                                         .Support = Vec3(-0.08f, -0.01f, 0.31f),
                                         .SupportAngles = {-10, 35, -70},
                                         .Twist = 20},
                             .AtMagazine = {-0.07f, -0.07f, 0.15f},
                             .ReloadSeconds = 1.8f};

/// Adds a clip twice: for one who stands, and under "Crouch" + its name.
void AddBoth(MoveGroup& group, const std::string& name, const std::function<Motion(const Pose& body)>& make,
             std::optional<HitWindow> hits = std::nullopt)
{
    // `make` is called here and not kept, so callers may capture their locals by reference.
    group.Moves.push_back({name, make(Braced()), hits});
    group.Moves.push_back({"Crouch" + name, make(Crouching()), hits});
}

/// Thrown back by `metres`, with the muzzle climbing.
Pose Recoiling(const Hold& aimed, const Pose& body, float metres)
{
    // Degrees for each metre: a recoil of 0.06 moves the gun 0.06 back and 0.018 up, raises the
    // muzzle by 10.2 and rocks the spine back by 2.7.
    constexpr float ClimbPerMetre = 170.0f;
    constexpr float RockPerMetre = 45.0f;
    const Hold thrown = aimed.Moved({0.0f, metres * 0.3f, -metres}, {-metres * ClimbPerMetre, 0.0f, 0.0f});
    return thrown(body.Lean(body.SpineAngles.x - metres * RockPerMetre));
}

/// The clip's length sets how fast the gun can fire.
void AddFire(MoveGroup& group, const Hold& aimed, float seconds, float recoil)
{
    AddBoth(group, "Fire", [&](const Pose& body) {
        return Once(seconds, {{0.0f, aimed(body)}, {0.25f, Recoiling(aimed, body, recoil)}, {1.0f, aimed(body)}});
    });
}

Motion Reloading(const Drill& drill, const Pose& body)
{
    // The first term cancels the lowered pitch and leaves the muzzle 18 degrees up: for the
    // pistol, 48 - 48 - 18 = -18.
    const Hold raised = drill.Lowered.Moved({0.0f, 0.13f, 0.03f}, {-drill.Lowered.Angles.x - 18.0f, 0.0f, 0.0f});
    const auto watching = [&](const Hold& hold) { return hold(body).Look(18, -6); };
    const Pose atMagazine = watching(raised.SupportedAt(drill.AtMagazine));
    // Made from the pose before it, so only the left arm moves and the gun stays still. Measured
    // from the pelvis, the belt is also found when crouching.
    const Pose atBelt = atMagazine.Reach(Left, body.PelvisPosition + Vec3(-0.2f, 0.08f, 0.1f));
    const Pose atBolt = watching(raised.SupportedAt({-0.09f, 0.07f, 0.03f}));
    // Keys must rise, so 0.4 has to stay between MagazineOutPhase and MagazineInPhase.
    return Once(drill.ReloadSeconds, {{0.0f, drill.Aimed(body)},
                                      {MagazineOutPhase, atMagazine},
                                      {0.4f, atBelt},
                                      {MagazineInPhase, atMagazine},
                                      {ChamberPhase, atBolt},
                                      {1.0f, drill.Aimed(body)}});
}

/// It is the right forearm that lands the blow.
Motion ButtKick(const Drill& drill, const Pose& body)
{
    // A copy, so the left hand keeps its place on the gun while the right wrist, the angles and
    // the twist change.
    Hold thrust = drill.Aimed;
    thrust.Wrist = {0.0f, 0.02f, 0.52f};
    thrust.Angles = {-20, -85, 0};
    thrust.Twist = -30;
    // Both shifts start from the body's own hips, so the lunge suits a crouch as well.
    const Pose lunging = body.Hips(body.PelvisPosition.y - 0.04f, body.PelvisPosition.z + 0.18f).Lean(18);
    return Once(0.75f, {{0.0f, drill.Lowered(body)},
                        {0.25f, drill.Lowered.Moved({0.06f, 0.08f, -0.1f})(body)},
                        {0.5f, thrust(lunging)},
                        {1.0f, drill.Lowered(body)}});
}

MoveGroup Aiming(std::string name, const Hold& aimed, const Hold& lowered)
{
    // Footwork comes first, and the clips for aiming are added to it. "AimingStart" ends in the
    // very pose that "Aiming" holds.
    MoveGroup group{std::move(name), Footwork(lowered, aimed)};
    AddBoth(group, "Aiming", [&](const Pose& body) { return Held(aimed(body)); });
    AddBoth(group, "AimingStart",
            [&](const Pose& body) { return Once(0.25f, {{0.0f, lowered(body)}, {1.0f, aimed(body)}}); });
    return group;
}

MoveGroup Gun(std::string name, const Drill& drill, float fireSeconds, float recoil)
{
    MoveGroup group = Aiming(std::move(name), drill.Aimed, drill.Lowered);
    AddFire(group, drill.Aimed, fireSeconds, recoil);
    AddBoth(group, "Reload", [&](const Pose& body) { return Reloading(drill, body); });
    // The window opens at the wind-up key and closes after the thrust at 0.5.
    AddBoth(group, "ButtKick", [&](const Pose& body) { return ButtKick(drill, body); }, HitWindow{0.25f, 0.7f});
    return group;
}

MoveGroup Automatic()
{
    MoveGroup group{"Automatic", {}};
    // With the weapon's ShotDelay this gives the rate: 0.09 + 0.01 is a shot every 0.1 seconds for
    // the M4.
    AddFire(group, LongGunDrill.Aimed, 0.09f, 0.018f);
    return group;
}

/// After the shot the left hand works the action.
MoveGroup Repeater()
{
    constexpr float Seconds = 0.8f;
    const Hold& aimed = LongGunDrill.Aimed;
    // Draws the left hand back along the barrel, from 0.31 to 0.2. The aimed hold must have a
    // Support, which is read here without a check.
    const Hold racked = aimed.SupportedAt(*aimed.Support - Vec3(0.0f, 0.0f, 0.11f));
    MoveGroup group{"Repeater", {}};
    AddBoth(group, "Fire", [&](const Pose& body) {
        // RackSeconds is a time and is divided into a phase. It must fall between the keys at 0.35
        // and 0.72, that is between 0.28 and 0.576 seconds.
        return Once(Seconds, {{0.0f, aimed(body)},
                              {0.08f, Recoiling(aimed, body, 0.07f)},
                              {0.35f, aimed(body)},
                              {RackSeconds / Seconds, racked(body)},
                              {0.72f, aimed(body)},
                              {1.0f, aimed(body)}});
    });
    return group;
}

MoveGroup Camera()
{
    // The left hand is 0.19 to the left of the right one, at the other side of the camera's body.
    const Hold atEye{.Wrist = {0.1f, 0.15f, 0.13f}, .Support = Vec3(-0.19f, 0.0f, 0.0f)};
    return Aiming("Camera", atEye, atEye.Moved({0.0f, -0.36f, 0.08f}, {15, 0, 0}));
}

} // namespace

// Names must match the AnimationGroups in Arsenal(). The combat shotgun names only "LongGun", so
// it fires with that group's 0.28 second clip.
std::vector<MoveGroup> GunMoves()
{
    return {Gun("Pistol", PistolDrill, 0.22f, 0.06f), Gun("LongGun", LongGunDrill, 0.28f, 0.05f), Automatic(),
            Repeater(), Camera()};
}

} // namespace Quarro::Sandbox::Weapons
