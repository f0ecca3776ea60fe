#pragma once

#include "engine/render/MeshRenderer.h"

namespace Quarro {

struct Skin;

/// Draws a mesh deformed by bones. To put on another model, give it that model's mesh, materials and skin, and this
/// skeleton's bones in the order of that model's.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    std::shared_ptr<const Skin> SharedSkin;
    /// One for each joint of the skin. What hangs on a missing bone stays in the bind pose.
    std::vector<Handle<SceneObject>> Bones;

    /// Generous enough for any pose, so that culling need not look at every bone.
    Bounds WorldBounds() const override;
    void AppendJoints(std::vector<Mat4>& joints) const override;
};

} // namespace Quarro
