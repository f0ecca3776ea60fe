/*
 * Poses a short chain of bones with the solver and checks where the gun ends up pointing. Each
 * case resets the bones, sets a target, runs one frame and compares the miss and the bone turns
 * with the state before.
 */
#include "engine/animation/AimIK.h"

#include "engine/scene/SceneObject.h"
#include "tests/support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace Quarro {
namespace {

/// A spine of three bones, each allowed 25 degrees, with a gun held off to the side of the last.
class AimIKTest : public Testing::RuntimeFixture {
protected:
    static constexpr float Limit = 25.0f;

    AimIKTest()
    {
        m_Upper.SetLocalPosition({0.0f, 0.3f, 0.0f});
        m_Neck.SetLocalPosition({0.0f, 0.3f, 0.0f});
        m_Gun.SetLocalPosition({0.3f, 0.0f, 0.2f});
        // Bones go in from the bottom up, each the parent of the next.
        for (SceneObject* bone : m_Bones)
            m_Solver.Chain.push_back({bone, Limit});
        m_Solver.AimTransform = &m_Gun;
    }

    /// Degrees between where the gun points and where the target is.
    float Miss() const
    {
        // Measured from the gun's current place, since turning the bones carries the gun along
        // with them.
        return Math::Angle(m_Gun.TransformDirection(m_Solver.AimAxis), m_Solver.Target - m_Gun.Position());
    }

    // Declaration order matters: each object is created under the one above it, and the solver is
    // added to the body.
    SceneObject& m_Body = SceneObject::Create("Body");
    SceneObject& m_Lower = SceneObject::Create("Lower", &m_Body);
    SceneObject& m_Upper = SceneObject::Create("Upper", &m_Lower);
    SceneObject& m_Neck = SceneObject::Create("Neck", &m_Upper);
    SceneObject& m_Gun = SceneObject::Create("Gun", &m_Neck);
    const std::array<SceneObject*, 3> m_Bones{&m_Lower, &m_Upper, &m_Neck};
    AimIK& m_Solver = m_Body.AddComponent<AimIK>();
};

TEST_F(AimIKTest, TheGunMeetsATargetWithinReachAndNoBoneTurnsBeyondItsLimit)
{
    struct Case {
        Vec3 Target;
        bool IsInReach;
    };
    // Three bones of 25 degrees turn the gun by 75 at most. The last two targets, straight to the
    // side and behind, need about 90 and 180.
    for (const Case& aim : {Case{{3.0f, 1.0f, 10.0f}, true},
                            {{-6.0f, 3.0f, 6.0f}, true},
                            {{0.0f, -3.0f, 10.0f}, true},
                            {{10.0f, 0.6f, 0.0f}, false},
                            {{0.0f, 0.6f, -10.0f}, false}}) {
        SCOPED_TRACE(aim.Target.x + aim.Target.z);
        // The last case's pose would otherwise carry over, and the miss below would not start from
        // a straight spine.
        for (SceneObject* bone : m_Bones)
            bone->SetLocalRotation(Quat());
        m_Solver.Target = aim.Target;
        const float missBefore = Miss();
        bool isPosed = false;
        const Subscription posed = m_Solver.OnPostUpdate.Subscribe([&] { isPosed = true; });
        RunFrames();

        EXPECT_TRUE(isPosed);
        for (SceneObject* bone : m_Bones) {
            const float turn = Math::Angle(Quat(), bone->LocalRotation());
            EXPECT_LE(turn, Limit + 0.01f) << bone->Name();
            // A target out of reach must use up every bone, not leave one part turned.
            if (!aim.IsInReach)
                EXPECT_NEAR(turn, Limit, 0.01f) << bone->Name();
        }
        // Within reach the gun must be on target. Beyond it, full turns must still close more than
        // 50 of the possible 75 degrees, which leaves room for the gun's own shift.
        if (aim.IsInReach)
            EXPECT_LT(Miss(), 0.1f);
        else
            EXPECT_LT(Miss(), missBefore - 2.0f * Limit);
    }
}

} // namespace
} // namespace Quarro
