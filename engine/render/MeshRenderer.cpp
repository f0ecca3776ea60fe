/*
 * Caches a mesh's world bounds under the mesh's revision, and works them out afresh once the mesh,
 * its revision or the object's pose has changed.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Mesh.h"

namespace Quarro {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, MaterialList materials)
{
    SetSharedMesh(std::move(mesh));
    SetSharedMaterials(std::move(materials));
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh)
{
    m_Mesh = std::move(mesh);
    m_BoundsRevision = 0;
}

Bounds MeshRenderer::LocalBounds() const
{
    return m_Mesh ? m_Mesh->LocalBounds : Bounds();
}

Bounds MeshRenderer::WorldBounds() const
{
    // Only a live component hears of its object's moves.
    if (!IsLive() || !m_Mesh || m_BoundsRevision != m_Mesh->Revision()) {
        m_WorldBounds = LocalBounds().Transformed(Placement());
        m_BoundsRevision = m_Mesh ? m_Mesh->Revision() : 0;
    }
    return m_WorldBounds;
}

void MeshRenderer::OnEnable()
{
    Drawable::OnEnable();
    // Moves made while the component was disabled went unheard, so the cached bounds may belong to
    // an old pose.
    m_BoundsRevision = 0;
}

} // namespace Quarro
