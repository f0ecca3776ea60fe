#include "engine/animation/AimIK.h"

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {

namespace {

/// Turning a bone also moves what is aimed, so one pass leaves an error.
constexpr int Passes = 4;

} // namespace

void AimIK::OnEnable()
{
    m_Stage = FrameLoop::Get().OnAimIk.Subscribe([this] {
        Solve();
        OnPostUpdate.Raise();
    });
}

void AimIK::Solve()
{
    std::erase_if(Chain, [](const Link& link) { return !link.Bone; });
    if (!AimTransform || !Math::IsFinite(Target))
        return;

    m_AnimatedPose.clear();
    for (const Link& link : Chain)
        m_AnimatedPose.push_back(link.Bone->LocalRotation());

    // Each bone takes an even share of the turn that is left for it and those after it.
    for (int pass = 0; pass < Passes; ++pass) {
        for (std::size_t index = 0; index < Chain.size(); ++index)
            Turn(Chain[index], m_AnimatedPose[index], 1.0f / static_cast<float>(Chain.size() - index));
    }
}

void AimIK::Turn(const Link& link, const Quat& animated, float share) const
{
    SceneObject& bone = *link.Bone;
    const Quat error =
        Math::FromToRotation(AimTransform->TransformDirection(AimAxis), Target - AimTransform->Position());
    bone.SetRotation(Math::Slerp(Quat(), error, share) * bone.Rotation());
    bone.SetLocalRotation(Math::RotateTowards(animated, bone.LocalRotation(), link.AngleLimit));
}

} // namespace Quarro
