#pragma once

#include "engine/base/Bounds.h"
#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quarro {

class LodGroup;
class Material;
class Mesh;
struct View;

/// Anything that is drawn while it is enabled: a mesh, and a material for each of its sub-meshes.
class Drawable : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    bool CastsShadows = true;

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }

    /// Other objects may draw with the same ones. An empty slot draws nothing.
    const MaterialList& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(MaterialList materials);
    /// Null for a slot that it does not have.
    std::shared_ptr<Material> SharedMaterial(std::size_t slot = 0) const;
    /// Adds slots as needed.
    void SetSharedMaterial(std::size_t slot, std::shared_ptr<Material> material);
    /// The slot's material for changes that show on this object alone: the first call puts a copy there.
    Material& OwnMaterial(std::size_t slot = 0);

    virtual Bounds WorldBounds() const = 0;
    /// Whether the last drawn frame showed it.
    bool IsVisible() const;

    void OnEnable() override;
    void OnDisable() override { m_Seat.Leave(); }

    // For the renderer

    /// Whether its level of detail is the one that the view calls for.
    bool IsInDetailFor(const View& view, float lodBias) const;
    /// Called when it is about to be drawn. A mesh that turns to the camera is built here.
    virtual void PrepareFor(const View&) {}
    /// From the mesh's space to the world.
    virtual Mat4 Placement() const;
    /// For a skinned mesh, from the mesh's space to the world through each joint.
    virtual void AppendJoints(std::vector<Mat4>&) const {}
    /// Whether its quads are soft discs where the material has no picture.
    virtual bool IsMadeOfDiscs() const { return false; }
    void MarkVisible();

protected:
    std::shared_ptr<Mesh> m_Mesh;

private:
    friend class LodGroup;

    MaterialList m_Materials;
    /// The ids of the copies that `OwnMaterial` made.
    std::vector<std::uint64_t> m_OwnMaterials;
    Handle<LodGroup> m_LodGroup;
    /// Bit n is set when it belongs to level n.
    std::uint32_t m_LodLevels = 0;
    std::uint64_t m_VisibleUntilFrame = 0;
    Roster<Drawable>::Seat m_Seat;
};

} // namespace Quarro
