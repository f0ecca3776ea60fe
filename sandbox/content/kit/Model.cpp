/*
 * Keeps a tree of nodes with its meshes and materials, and writes it out as glTF. Ids are
 * positions in the node and mesh lists, which only grow, so an id stays valid for the life of the
 * model. Each constructor creates the root first, which makes it node 0 and the default parent.
 */
#include "sandbox/content/kit/Model.h"

#include "sandbox/content/kit/GlbWriter.h"

#include <algorithm>
#include <stdexcept>

namespace Quarro::Sandbox {

Model::Model(std::string name)
{
    m_Nodes.push_back({.Name = std::move(name)});
}

Model::Model(std::string name, MeshBuilder mesh) : Model(std::move(name))
{
    Node(Root).Mesh = AddMesh(std::move(mesh));
}

NodeId Model::AddNode(std::string name, NodeId parent, Vec3 position, Quat rotation)
{
    m_Nodes.push_back({.Name = std::move(name), .Parent = parent, .Position = position, .Rotation = rotation});
    return static_cast<NodeId>(m_Nodes.size() - 1);
}

NodeId Model::AddMeshNode(std::string name, NodeId parent, MeshBuilder mesh, Vec3 position)
{
    const NodeId node = AddNode(std::move(name), parent, position);
    Node(node).Mesh = AddMesh(std::move(mesh));
    return node;
}

MeshId Model::AddMesh(MeshBuilder mesh)
{
    // Meshes have no name of their own, so the error names the root.
    if (mesh.IsEmpty())
        throw std::invalid_argument("An empty mesh in " + Node(Root).Name);
    m_Meshes.push_back(std::move(mesh));
    return static_cast<MeshId>(m_Meshes.size() - 1);
}

void Model::AddMaterial(ModelMaterial material)
{
    m_Materials.push_back(std::move(material));
}

void Model::AddComponent(NodeId node, Json component)
{
    // The list comes into being with the first component.
    Node(node).Extras["components"].push_back(std::move(component));
}

void Model::SetLayer(NodeId node, int layer)
{
    Node(node).Extras["layer"] = layer;
}

void Model::SetActive(NodeId node, bool active)
{
    Node(node).Extras["active"] = active;
}

void Model::Skin(NodeId node, std::vector<NodeId> joints)
{
    Node(node).Joints = std::move(joints);
}

ModelMaterial Model::MaterialNamed(std::string_view name) const
{
    const auto found = std::ranges::find(m_Materials, name, &ModelMaterial::Name);
    // Returns a copy. When a name was described twice, the first description wins.
    return found != m_Materials.end() ? *found : ModelMaterial{.Name = std::string(name)};
}

NodeId Model::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_Nodes, name, &ModelNode::Name);
    if (found == m_Nodes.end())
        throw std::invalid_argument(Node(Root).Name + " has no node " + std::string(name));
    return static_cast<NodeId>(found - m_Nodes.begin());
}

Mat4 Model::ToModelSpace(NodeId id) const
{
    const ModelNode& node = Node(id);
    // Climbs to the root and multiplies on the way back. Without rotation or scale, a node at (1,
    // 0, 0) under a parent at (0, 2, 0) has its origin at (1, 2, 0).
    const Mat4 parent = node.Parent ? ToModelSpace(*node.Parent) : Mat4(1.0f);
    return parent * Math::Compose(node.Position, node.Rotation, node.Scale);
}

FileBytes Model::ToGlb() const
{
    // A fresh writer for each call, so the model is unchanged and can be written again after
    // edits.
    GlbWriter writer;
    writer.WriteTree(*this);
    writer.WriteMeshes(*this);
    return writer.Finish();
}

} // namespace Quarro::Sandbox
