#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/assets/Fields.h"

#include <memory>
#include <vector>

namespace Quarro {

class Material;
class Mesh;
class TemplateReader;
struct Skin;

/// One entry of a node's "components", as its reader sees it: the entry's members and the rest of the template.
/// Every index is checked; a bad one throws `AssetError`. It lives for the reader's call, on a worker thread.
class ComponentSource : public Fields {
public:
    ComponentSource(const Json& entry, TemplateReader& reader, int node)
        : Fields(entry, "components"), m_Reader(reader), m_Node(node)
    {}

    /// The index of the node that carries the component.
    int OwnNode() const { return m_Node; }
    /// The node's own mesh, or null.
    std::shared_ptr<Mesh> OwnMesh() const;
    /// One material for each sub-mesh of the node's own mesh; none is null.
    std::vector<std::shared_ptr<Material>> OwnMaterials() const;
    /// The skin that deforms the node's own mesh, or null. It has every joint that the mesh uses.
    std::shared_ptr<const Skin> OwnSkin() const;

    /// Read a value as the index of a node (for `TemplateNodes`), a mesh or a material of the file.
    int NodeAt(const Fields& index) const;
    std::shared_ptr<Mesh> MeshAt(const Fields& index) const;
    /// A material may also be given by address.
    std::shared_ptr<Material> MaterialAt(const Fields& indexOrAddress) const;

    /// For `Dependency`.
    AssetSource& Asset() const;

private:
    TemplateReader& m_Reader;
    int m_Node;
};

} // namespace Quarro
