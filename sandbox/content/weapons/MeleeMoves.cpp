#include "sandbox/content/weapons/Wielding.h"

#include <array>

namespace Quarro::Sandbox::Weapons {

using namespace People;

namespace {

/// A blow lands once its clip has faded in, and is over before the game lets the next one begin at 0.8.
constexpr float WindUpPhase = 0.24f;
constexpr float ImpactPhase = 0.48f;
constexpr float FollowPhase = 0.62f;
constexpr HitWindow BlowWindow{0.2f, 0.7f};

struct Blow {
    Pose WindUp;
    Pose Impact;
    Pose Follow;
};

Pose Lunging()
{
    return Braced()
        .Hips(0.87f, 0.17f)
        .Lean(16)
        .Step(Left, {-0.15f, 0, 0.4f}, 0, -4)
        .Step(Right, {0.17f, 0, -0.16f}, 25, 28);
}

/// Three blows that follow each other, and the one that is dealt on the move.
MoveGroup Style(std::string name, const Carriage& guard, float seconds, const std::array<Blow, 3>& blows)
{
    const Pose ready = guard(Braced());
    const auto strike = [&](const Blow& blow) {
        return Once(seconds, {{0.0f, ready},
                              {WindUpPhase, blow.WindUp},
                              {ImpactPhase, blow.Impact},
                              {FollowPhase, blow.Follow},
                              {1.0f, ready}});
    };
    std::vector<Move> moves = Footwork(guard, guard);
    for (const Blow& blow : blows)
        moves.push_back({"Attack", strike(blow), BlowWindow});
    moves.push_back({"AttackOnMove", strike(blows.back()), BlowWindow});
    return {std::move(name), std::move(moves)};
}

Pose LeftFistUp(const Pose& body)
{
    return body.Arm(Left, 42, 8, 112, -28);
}

Pose FistsUp(const Pose& body)
{
    return LeftFistUp(body).Arm(Right, 30, 8, 125, -28).Lean(body.SpineAngles.x, 14).Grip(1.0f);
}

/// `fist` is where the wrist ends up, from the point between the shoulders.
Blow Punch(Side side, Vec3 fist, float elbowOut)
{
    const Pose turned = FistsUp(Lunging()).Lean(16, -Sign(side) * 38.0f);
    const Pose landed = turned.Arm(side, 70, elbowOut, 40, -40)
                            .Reach(side, ChestOf(turned) + fist)
                            .Point(side, {-90, 0, -Sign(side) * 80.0f});
    return {FistsUp(Braced()).Lean(4, Sign(side) * 22.0f).Arm(side, 10, elbowOut, 128, -20), landed, landed};
}

/// The game strikes with the left hand twice, and then with the right.
MoveGroup Fists()
{
    return Style("Fists", FistsUp, 0.6f,
                 {Punch(Left, {-0.03f, 0.08f, 0.66f}, 12), Punch(Left, {0.02f, -0.16f, 0.64f}, 40),
                  Punch(Right, {0.0f, 0.08f, 0.66f}, 25)});
}

/// From above the right shoulder across to the left, back again, and then straight down.
std::array<Blow, 3> Swings(const Hold& guard, float reach)
{
    const auto at = [&](const Pose& body, Vec3 wrist, Vec3 angles, float twist) {
        Hold hold = guard;
        hold.Wrist = wrist;
        hold.Angles = angles;
        hold.Twist = twist;
        return hold(LeftFistUp(body));
    };
    return {{
        {at(Braced(), {0.3f, 0.05f, 0.12f}, {-15, 75, 0}, 45), at(Lunging(), {0.06f, -0.08f, reach}, {72, 5, 0}, -10),
         at(Lunging(), {-0.16f, -0.2f, 0.34f}, {88, -65, 0}, -40)},
        {at(Braced(), {-0.14f, 0.02f, 0.26f}, {0, -75, 0}, -35), at(Lunging(), {0.04f, -0.1f, reach}, {74, -5, 0}, -5),
         at(Lunging(), {0.28f, -0.16f, 0.28f}, {84, 65, 0}, 35)},
        {at(Braced().Lean(-8), {0.1f, 0.36f, 0.16f}, {-55, 0, 0}, 15),
         at(Lunging(), {0.04f, 0.0f, reach}, {62, 0, 0}, -10),
         at(Lunging().Lean(26), {0.03f, -0.24f, 0.38f}, {98, 0, 0}, -10)},
    }};
}

MoveGroup OneHanded()
{
    const Hold guard{.Wrist = {0.22f, -0.24f, 0.28f}, .Angles = {25, -10, 0}, .Twist = 8};
    const auto carry = [guard](const Pose& body) { return guard(LeftFistUp(body)); };
    return Style("OneHanded", carry, 0.65f, Swings(guard, 0.54f));
}

MoveGroup TwoHanded()
{
    const Hold guard{
        .Wrist = {0.13f, -0.17f, 0.26f}, .Angles = {5, 0, 12}, .Support = Vec3(-0.05f, -0.095f, 0.0f), .Twist = 20};
    return Style("TwoHanded", guard, 0.8f, Swings(guard, 0.46f));
}

} // namespace

std::vector<MoveGroup> MeleeMoves()
{
    return {Fists(), OneHanded(), TwoHanded()};
}

} // namespace Quarro::Sandbox::Weapons
