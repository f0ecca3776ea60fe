#pragma once

#include "engine/assets/Template.h"
#include "engine/assets/gltf/GltfFile.h"
#include "engine/assets/gltf/MaterialReader.h"

#include <map>
#include <memory>
#include <vector>

namespace Quarro {

class Mesh;
struct Skin;

/// Turns a glTF file into a template. Meshes and materials are read when a component first asks for them.
class TemplateReader {
public:
    explicit TemplateReader(AssetSource& source);

    Template Read();

    AssetSource& Source() const { return m_Source; }
    /// Gives the index back if it names a node of the tree.
    int CheckedNode(int index) const;
    std::shared_ptr<Mesh> MeshAt(int index);
    std::shared_ptr<Material> MaterialAt(int index) { return m_Materials.MaterialAt(index); }

    std::shared_ptr<Mesh> MeshOfNode(int node);
    std::vector<std::shared_ptr<Material>> MaterialsOfNode(int node);
    std::shared_ptr<const Skin> SkinOfNode(int node);

private:
    const tinygltf::Node& NodeAt(int index) const;
    void ReadTree(int index, int parent, int depth);
    void ReadComponents(int node);
    /// False when nothing reads components of that type.
    bool ReadComponent(int node, std::string_view type, const Json& entry);

    AssetSource& m_Source;
    GltfFile m_File;
    MaterialReader m_Materials;
    std::map<int, std::shared_ptr<Mesh>> m_Meshes;

    std::vector<bool> m_IsInTree;
    std::vector<Template::Node> m_Nodes;
    std::vector<Template::NodeComponent> m_Parts;
    std::vector<Template::NodeComponent> m_Links;
};

} // namespace Quarro
