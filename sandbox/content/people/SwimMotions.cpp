#include "sandbox/content/people/Motions.h"

#include <cmath>
#include <numbers>

// At the surface the game holds the neck just under the water, wherever a clip puts it. Every stroke keeps it about
// 1.4 m above the root, so that the body does not jump from one to the next.
namespace Quarro::Sandbox::People {

namespace {

constexpr float Turn = 2.0f * std::numbers::pi_v<float>;
/// Under water the body lies along the middle of the character's capsule.
constexpr float CapsuleMiddle = 0.9f;

/// Carries a loop forwards at a mean speed, in m/s, that swells by `surge` of itself late in each cycle.
Motion Propelled(const Motion& stroke, float speed, float surge)
{
    Motion moving = stroke;
    moving.At = [stroke, speed, surge](float phase) {
        const float progress = phase + surge * (std::cos(Turn * phase) - 1.0f) / Turn;
        return stroke.At(phase).Placed(Axis::Forward * (progress * speed * stroke.Seconds));
    };
    return moving;
}

Pose Upright()
{
    return Pose().Hips(0.98f).Tilt(10).Look(-6).Grip(0.0f);
}

Pose Sculling()
{
    return Upright().Arms(42, 58, 35, 20).Leg(Left, 48, 16, 85, 15).Leg(Right, 14, 12, 30, 35);
}

Motion Tread()
{
    const Pose sweptIn = Sculling().Mirrored().Arms(52, 24, 62, -25);
    return Looped(1.5f, {{0.0f, Sculling()}, {0.5f, sweptIn}});
}

Pose Streamlined(const Pose& trunk)
{
    return trunk.Arms(168, -6, 6).Legs(0, 1, 4, 55);
}

/// The arms sweep out and gather, then the legs kick as the arms shoot forward again.
Motion FrogStroke(float seconds, const Pose& trunk)
{
    const Pose sweeping = trunk.Arms(150, 52, 22).Legs(2, 3, 12, 50);
    const Pose gathered = trunk.Arms(62, 26, 118, -15).Legs(38, 16, 118, 0);
    const Pose kicking = trunk.Arms(140, 4, 48).Legs(16, 28, 42, 15);
    return Looped(seconds, {{0.0f, Streamlined(trunk)},
                            {0.24f, sweeping},
                            {0.48f, gathered},
                            {0.66f, kicking},
                            {0.84f, Streamlined(trunk)}});
}

Motion Breaststroke()
{
    // The chest is raised, so the arms reach less far overhead to stay level with the water.
    const auto levelArms = [](Pose pose) {
        for (Limb& arm : pose.ArmLimbs)
            arm.Swing -= 22.0f;
        return pose;
    };
    const Pose trunk = Pose().Hips(1.24f, -0.1f).Tilt(78).Lean(-16).Grip(0.0f);
    return Propelled(FrogStroke(1.3f, trunk).With(levelArms), 1.5f, 0.35f);
}

/// One arm of the crawl: it pulls through under the chest and returns wide, over the water.
Pose CrawlArm(const Pose& pose, Side side, float phase)
{
    const float pull = std::max(std::sin(Turn * phase), 0.0f);
    const float recovery = std::max(-std::sin(Turn * phase), 0.0f);
    return pose.Arm(side, 180.0f - 360.0f * phase, 6.0f + 38.0f * recovery, 8.0f + 45.0f * pull + 25.0f * recovery);
}

Pose CrawlLeg(const Pose& pose, Side side, float phase)
{
    constexpr float KicksPerStroke = 3.0f;
    const float beat = Turn * KicksPerStroke * phase;
    return pose.Leg(side, 4.0f + 13.0f * std::sin(beat), 2, 20.0f + 16.0f * std::cos(beat), 55);
}

Motion Crawl()
{
    const auto at = [](float phase) {
        const float roll = std::sin(Turn * phase);
        Pose pose = Pose().Hips(1.34f, -0.1f).Tilt(86).Lean(-10, -24.0f * roll).Look(12, -20.0f * roll).Grip(0.0f);
        for (const Side side : BothSides) {
            const float own = side == Right ? phase : phase + 0.5f;
            pose = CrawlLeg(CrawlArm(pose, side, own), side, own);
        }
        return pose;
    };
    return Propelled({.Seconds = 1.15f, .Loops = true, .At = at}, 2.7f, 0.0f);
}

Pose Submerged()
{
    return Pose().Hips(CapsuleMiddle, -0.1f).Tilt(88).Lean(-4).Look(30).Grip(0.0f);
}

Motion Hover()
{
    const Pose drifting = Submerged().Tilt(72).Arms(105, 48, 40).Leg(Left, 20, 8, 42, 40).Leg(Right, 6, 8, 22, 45);
    return Looped(2.4f, {{0.0f, drifting}, {0.5f, drifting.Mirrored().Arms(85, 62, 28)}});
}

/// The head ducks and the hips come up; the game thrusts the body down at half time.
Motion DuckDive()
{
    const Pose reaching = Pose().Hips(1.25f, -0.1f).Tilt(72).Arms(150, 15, 25).Legs(30, 8, 70, 30).Grip(0.0f);
    const Pose piked = Streamlined(reaching.Hips(1.55f).Tilt(118).Lean(14).Look(70)).Legs(50, 2, 20, 55);
    const Pose plunging = Streamlined(piked.Hips(1.1f).Tilt(135).Lean(0));
    return Once(
        0.9f,
        {{0.0f, Sculling()}, {0.25f, reaching}, {0.5f, piked}, {0.7f, plunging}, {1.0f, Streamlined(Submerged())}});
}

/// The game thrusts the body up at half time and has no gravity in water, so the root itself has to sink back.
Motion LeapOut()
{
    constexpr float SinkBack = 0.5f;
    const Pose gathered = Upright().Hips(0.86f).Arms(75, 55, 45).Legs(62, 22, 115, 0);
    const Pose thrusting = Upright().Tilt(2).Arms(25, 30, 25).Legs(12, 16, 25, 40);
    const Pose reaching = thrusting.Look(-20).Arms(158, 14, 14).Legs(2, 3, 8, 50);
    return Once(1.1f, {{0.0f, Sculling()},
                       {0.32f, gathered},
                       {0.5f, thrusting},
                       {0.68f, reaching},
                       {0.76f, reaching},
                       {1.0f, Sculling().Placed(Axis::Down * SinkBack)}});
}

} // namespace

MotionList SwimMotions()
{
    return {
        {"swim/swim_tread", Tread()},
        {"swim/swim_breast", Breaststroke()},
        {"swim/swim_craswl", Crawl()},
        {"swim/swim_glide", Hover()},
        {"swim/swim_under", Propelled(FrogStroke(1.4f, Submerged()), 2.0f, 0.4f)},
        {"swim/swim_dive_under", DuckDive()},
        {"swim/swim_jumpout", LeapOut()},
    };
}

} // namespace Quarro::Sandbox::People
