/*
 * Works out a rotation in the clip's space for the joints of a body. The trunk comes first,
 * because limbs start from their parent's turn and positions are found by walking up the parents.
 * A limb is then turned by its angles and, if pinned, bent to the right length and swung onto its
 * target. The hand or foot and its digits follow last, as they build on the finished lower bone.
 */
#include "sandbox/content/people/PoseSolver.h"

#include <algorithm>
#include <cmath>

namespace Quarro::Sandbox::People {

namespace {

/// The share of a bend that the lower of two joints takes.
constexpr float LowerJointShare = 0.45f;
// Also holds for pins close to the shoulder or hip, where the limb folds no further and its end
// stays short of the pin.
constexpr float MaxBend = 155.0f;

/// The four joints of a limb, from the shoulder or hip outwards, and which way they fold.
struct Chain {
    Joint Upper;
    Joint Lower;
    Joint Tip;
    Joint Digit;
    // Both axes are the bone's own. Elbows fold forwards and knees backwards, hence the opposite
    // signs in the two chains.
    Vec3 BendAxis;
    Vec3 CurlAxis;
};

Chain ArmChain(Side side)
{
    return {On(side, UpperArm), On(side, LowerArm), On(side, Hand),
            On(side, Finger),   -Axis::Right,       -Sign(side) * Axis::Forward};
}

Chain LegChain(Side side)
{
    return {On(side, UpperLeg), On(side, LowerLeg), On(side, Foot), On(side, Toe), Axis::Right, -Axis::Right};
}

Vec3 RestOffset(Joint joint)
{
    return Describe(joint).Position - Describe(Describe(joint).Parent).Position;
}

class Solver {
public:
    explicit Solver(const Pose& pose) : m_Pose(pose) {}

    SkeletonPose Run()
    {
        TurnTrunk();
        for (const Side side : BothSides) {
            // Has to be set before the arm, which reads the turn of its upper joint's parent.
            m_Turns[On(side, Clavicle)] = m_Turns[UpperSpine];
            TurnLimb(m_Pose.ArmLimbs[side], ArmChain(side), side);
            TurnLimb(m_Pose.LegLimbs[side], LegChain(side), side);
        }
        return ToSkeletonPose(m_Turns, m_Pose.RootPosition, PositionOf(Pelvis));
    }

private:
    Vec3 PositionOf(Joint joint) const
    {
        // Ends the recursion: the pelvis is placed by the pose, while the joints below it keep
        // their resting distance from their parents.
        if (joint == Pelvis)
            return m_Pose.RootPosition + m_Turns[RootJoint] * m_Pose.PelvisPosition;
        const Joint parent = Describe(joint).Parent;
        return PositionOf(parent) + m_Turns[parent] * RestOffset(joint);
    }

    void TurnTrunk()
    {
        m_Turns[RootJoint] = Math::AngleAxis(m_Pose.Heading, Axis::Up);
        m_Turns[Pelvis] = m_Turns[RootJoint] * Math::FromEuler(m_Pose.PelvisAngles);
        m_Turns[UpperSpine] = m_Turns[Pelvis] * Math::FromEuler(m_Pose.SpineAngles);
        // Derived from the upper spine, so it comes after it. A lean of 30 degrees turns this
        // joint by 13.5 and the upper one by the full 30.
        m_Turns[LowerSpine] = glm::slerp(m_Turns[Pelvis], m_Turns[UpperSpine], LowerJointShare);

        // At a steadiness of 0.8, a chest pitched by 30 degrees over an upright root leaves the
        // head at 6, before its own angles are added.
        const Quat held = glm::slerp(m_Turns[UpperSpine], m_Turns[RootJoint], m_Pose.HeadSteadiness);
        m_Turns[Head] = held * Math::FromEuler(m_Pose.HeadAngles);
        m_Turns[Neck] = glm::slerp(m_Turns[UpperSpine], m_Turns[Head], LowerJointShare);
        m_Turns[Jaw] = m_Turns[Head];
    }

    /// Where the wrist or ankle lies from the shoulder or hip, in the upper bone's turned axes.
    static Vec3 Span(const Chain& chain, float bend)
    {
        return RestOffset(chain.Lower) + Math::AngleAxis(bend, chain.BendAxis) * RestOffset(chain.Tip);
    }

    /// The law of cosines, for the outer angle at the elbow or knee.
    static float BendToSpan(const Chain& chain, float distance)
    {
        const float upper = glm::length(RestOffset(chain.Lower));
        const float lower = glm::length(RestOffset(chain.Tip));
        // Zero degrees is a straight limb. A pin out of reach makes the cosine exceed 1; the clamp
        // turns that into a straight limb instead of a NaN.
        const float cosine = (distance * distance - upper * upper - lower * lower) / (2.0f * upper * lower);
        return std::min(glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))), MaxBend);
    }

    void TurnLimb(const Limb& limb, const Chain& chain, Side side)
    {
        // Read from the right: the twist is about the limb's own length, then come spread and
        // swing in the parent's axes. The side's sign lets equal numbers mirror.
        Quat upper = m_Turns[Describe(chain.Upper).Parent] * Math::AngleAxis(-limb.Swing, Axis::Right) *
                     Math::AngleAxis(Sign(side) * limb.Spread, Axis::Forward) *
                     Math::AngleAxis(Sign(side) * limb.Twist, Axis::Up);
        float bend = limb.Bend;
        if (limb.PinWeight > 0.0f) {
            const Vec3 origin = PositionOf(chain.Upper);
            const Vec3 free = origin + upper * Span(chain, bend);
            // The free end fills the share that the pin leaves. At weight 1 this is the pin seen
            // from the shoulder or hip; at 0.5 it lies halfway between free end and pin.
            const Vec3 wanted = free * (1.0f - limb.PinWeight) + limb.WeightedPin - origin;
            bend = BendToSpan(chain, glm::length(wanted));
            // The span is taken again with the new bend. The shortest rotation onto the target
            // keeps the elbow or knee near the direction the angles chose.
            upper = Math::FromToRotation(upper * Span(chain, bend), wanted) * upper;
        }
        m_Turns[chain.Upper] = upper;
        m_Turns[chain.Lower] = upper * Math::AngleAxis(bend, chain.BendAxis);
        const Quat aimed = Math::FromEuler({limb.Aim.x, limb.Aim.y, 0.0f}) * Math::AngleAxis(limb.Aim.z, Axis::Up);
        // The aim ignores how the limb lies, which keeps a planted foot level while the shin
        // moves. At weight 0 the end simply follows the lower bone.
        m_Turns[chain.Tip] = glm::slerp(m_Turns[chain.Lower] * Math::FromEuler(limb.Tip), aimed, limb.AimWeight);
        m_Turns[chain.Digit] = m_Turns[chain.Tip] * Math::AngleAxis(limb.Curl, chain.CurlAxis);
    }

    // A reference, so the pose must outlive the solver; `Solve` builds and runs it in one
    // expression.
    const Pose& m_Pose;
    JointTurns m_Turns;
};

} // namespace

SkeletonPose Solve(const Pose& pose)
{
    return Solver(pose).Run();
}

} // namespace Quarro::Sandbox::People
