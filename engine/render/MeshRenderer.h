#pragma once

#include "engine/render/Drawable.h"

namespace Quarro {

/// Draws a mesh at its object's pose. For a mesh that changes, edit its arrays and call `RecalculateBounds` and
/// `MarkChanged`: it is uploaded again the next time that it is drawn.
class MeshRenderer : public Drawable {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, MaterialList materials);

    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// The mesh's; a point at the origin without one.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;

    void OnEnable() override;
    void OnTransformChanged() override { m_BoundsRevision = 0; }

private:
    mutable Bounds m_WorldBounds;
    /// The mesh's revision when the bounds were worked out; 0 when they are stale.
    mutable std::uint32_t m_BoundsRevision = 0;
};

} // namespace Quarro
