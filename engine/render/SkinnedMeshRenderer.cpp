/*
 * Places a mesh bent by bones: a cull box around the first bone, and one matrix per joint that
 * takes vertices from the bind pose into the world.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/assets/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    const SceneObject* root = Bones.empty() ? nullptr : Bones.front().Get();
    const Vec3 scale = glm::abs(Object().Scale());
    // The box's full diagonal, stretched by the largest axis scale; `abs` keeps a mirrored object
    // from making it negative.
    const float reach = glm::length(LocalBounds().Size()) * std::max({scale.x, scale.y, scale.z});
    return Bounds::FromCenter((root ? *root : Object()).Position(), Vec3(2.0f * reach));
}

void SkinnedMeshRenderer::AppendJoints(std::vector<Mat4>& joints) const
{
    if (!SharedSkin)
        return;
    for (std::size_t joint = 0; joint < SharedSkin->InverseBindMatrices.size(); ++joint) {
        const SceneObject* bone = joint < Bones.size() ? Bones[joint].Get() : nullptr;
        // A missing bone still appends a matrix, so later joints keep their index.
        joints.push_back(bone ? bone->LocalToWorld() * SharedSkin->InverseBindMatrices[joint] : Placement());
    }
}

} // namespace Quarro
