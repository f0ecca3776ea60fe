/*
 * Makes the clips for being hit and for falling down. A blow is reduced to a direction of push,
 * from which Pushed makes a basic recoil; the other poses start from that and reshape it for the
 * part that was struck. Flinch then turns such a pose into a short clip that returns to standing,
 * while Collapse stays down. HurtMotions combines blows and body parts into clip names.
 */
#include "sandbox/content/people/Motions.h"

#include <string>

namespace Quarro::Sandbox::People {

namespace {

/// Where a blow comes from: the suffix of its clips, and the way it pushes.
struct Blow {
    std::string Suffix;
    Vec3 Push;
};

/// Snaps into a pose and recovers more slowly.
Motion Flinch(const Pose& struck)
{
    // Struck by 0.15 seconds, held until 0.25, and then about 0.35 to recover.
    return Once(0.6f, {{0.0f, Pose()}, {0.25f, struck}, {0.42f, struck}, {1.0f, Pose()}});
}

Pose Pushed(Vec3 push, float degrees)
{
    // A blow from the left pushes towards +x, so the hips shift 0.07 to the right and the trunk
    // tips the same way.
    return Pose()
        .Hips(0.92f, push.z * 0.07f, push.x * 0.07f)
        .Lean(push.z * degrees, 0, -push.x * degrees)
        .Arms(14, 20, 48)
        .Grip(0.7f);
}

Pose Punched(Vec3 push)
{
    return Pushed(push, 20).LooseHead().Look(push.z * 22.0f, push.x * 35.0f, -push.x * 12.0f);
}

Pose ShotInBelly(Vec3 push)
{
    const Pose pushed = Pushed(push, 14);
    // From behind, the belly is driven forward and the back arches. Blows from the sides have a z
    // of 0 and so fold the body over the hands, like one from the front.
    if (push.z > 0.0f)
        return pushed.Lean(-16).Look(-15).Arms(-28, 22, 50);
    return pushed.Tilt(10)
        .Lean(26, 0, -push.x * 14.0f)
        .Look(18)
        .Arms(15, 20, 90, -50)
        .ReachBoth({0.1f + push.x * 0.05f, 0.98f, 0.2f});
}

Pose ShotInArm(Side side, Vec3 push)
{
    // Turns the struck shoulder along with the push: -30 degrees for the left arm hit from the
    // front, 30 from behind. A blow from the side has no z to go by, so it counts as a weaker one
    // from the front, giving -12.
    const float twist = -Sign(side) * (push.z == 0.0f ? -0.4f : push.z) * 30.0f;
    return Pushed(push, 8)
        .Tilt(0, twist * 0.3f)
        .Lean(8, twist, -push.x * 10.0f)
        .Look(12, Sign(side) * 25.0f)
        .Arm(side, push.z * 35.0f, 18, 40)
        .Arm(side == Left ? Right : Left, 42, -12, 100, -55);
}

Pose ShotInLeg(Side side, Vec3 push)
{
    // The hips sink and shift away from the struck leg, whose foot is dragged to z -0.18 by a blow
    // from the front and 0.06 by one from behind.
    return Pushed(push, 6)
        .Hips(0.84f, -0.04f, -Sign(side) * 0.05f)
        .Tilt(14, 0, -Sign(side) * 7.0f)
        .Lean(18)
        .Look(20)
        .Step(side, {Sign(side) * 0.12f + push.x * 0.06f, 0.0f, push.z * 0.12f - 0.06f}, 35)
        .Reach(side, {Sign(side) * 0.2f, 0.78f, 0.16f});
}

Motion Collapse()
{
    const Pose struck = Punched(-Axis::Forward).Arms(35, 40, 40).Grip(0.2f);
    const Pose buckling = struck.Hips(0.55f, -0.3f).Tilt(-25).Lean(22).Look(18).Arms(45, 30, 30);
    const Pose lying = struck.Hips(0.13f, -0.55f)
                           .Tilt(-90)
                           .Lean(0)
                           .Look(-4, 32)
                           .Arm(Left, -6, 58, 12, 70)
                           .Arm(Right, -7, 26, 8)
                           .Leg(Left, -2, 7, 2, 25)
                           .Leg(Right, 16, 14, 38, 35)
                           .KneesOut(25);
    // The moment of landing: the back isn't quite level yet, and the limbs are still in the air.
    const Pose hitting = lying.Tilt(-78).Lean(16).Look(20).Legs(48, 8, 55, 10).Arms(25, 50, 25);
    // Lying is keyed twice, so the body is at rest for the last 0.18 seconds.
    return Once(1.2f,
                {{0.0f, Pose()}, {0.16f, struck}, {0.45f, buckling}, {0.66f, hitting}, {0.85f, lying}, {1.0f, lying}});
}

} // namespace

MotionList HurtMotions()
{
    const Blow front{"_frmft", -Axis::Forward};
    const Blow back{"_frmbk", Axis::Forward};
    const Blow left{"_frmlt", Axis::Right};
    const Blow right{"_frmrt", -Axis::Right};

    MotionList motions = {
        {"ped/ko_shot_front", Collapse()},
        {"ped/hit_front", Flinch(Punched(front.Push))},
        {"ped/hit_behind", Flinch(Punched(back.Push))},
        {"ped/hit_l", Flinch(Punched(left.Push))},
        {"ped/hit_r", Flinch(Punched(right.Push))},
    };
    for (const Blow& blow : {front, back, left, right})
        motions.push_back({"ped/dam_stomach" + blow.Suffix, Flinch(ShotInBelly(blow.Push))});
    for (const Side side : BothSides) {
        const std::string letter = side == Left ? "l" : "r";
        // A limb is hit from the front, from behind or from its own side, never from across the
        // body. The names come out like ped/dam_arml_frmlt.
        for (const Blow& blow : {front, back, side == Left ? left : right}) {
            motions.push_back({"ped/dam_arm" + letter + blow.Suffix, Flinch(ShotInArm(side, blow.Push))});
            motions.push_back({"ped/dam_leg" + letter + blow.Suffix, Flinch(ShotInLeg(side, blow.Push))});
        }
    }
    return motions;
}

} // namespace Quarro::Sandbox::People
