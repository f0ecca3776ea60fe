#pragma once

#include "engine/base/Color.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "sandbox/content/kit/FileBytes.h"
#include "sandbox/content/kit/MeshBuilder.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro::Sandbox {

/// A node's glTF index, which is also how a component names it.
using NodeId = int;
/// A mesh's glTF index.
using MeshId = int;

enum class AlphaMode { Opaque, Mask, Blend };

struct ModelMaterial {
    std::string Name;
    Color BaseColor = Palette::Pure; ///< Multiplied with the vertex colours.
    Color Emission = Rgb(0x000000);
    AlphaMode Alpha = AlphaMode::Opaque;
    bool DoubleSided = false;
    float Metallic = 0.0f;
    float Roughness = 1.0f;
    FileBytes BasePng{};
    FileBytes EmissionPng{};
    Json Extras{}; ///< {"shader", "values", "keywords"}
};

struct ModelNode {
    std::string Name;
    std::optional<NodeId> Parent{};
    Vec3 Position{0.0f}; ///< Relative to the parent, like the rotation and the scale.
    Quat Rotation{1, 0, 0, 0};
    Vec3 Scale{1.0f};
    std::optional<MeshId> Mesh{};
    std::vector<NodeId> Joints{}; ///< Not empty when the mesh is skinned.
    Json Extras{};                ///< {"layer", "active", "components"}
};

/// A template: a tree of nodes with meshes and components, in engine axes.
class Model {
public:
    static constexpr NodeId Root = 0;

    explicit Model(std::string name);
    /// A model that is one mesh on its root.
    Model(std::string name, MeshBuilder mesh);

    NodeId AddNode(std::string name, NodeId parent = Root, Vec3 position = {}, Quat rotation = {1, 0, 0, 0});
    NodeId AddMeshNode(std::string name, NodeId parent, MeshBuilder mesh, Vec3 position = {});
    /// A mesh that several nodes draw, or that only a collider uses.
    MeshId AddMesh(MeshBuilder mesh);
    /// Describes a material that meshes use by name. One that is never described is plain white.
    void AddMaterial(ModelMaterial material);

    /// `component` is an object with a "type"; see `Components.h` for the common ones.
    void AddComponent(NodeId node, Json component);
    void SetLayer(NodeId node, int layer);
    void SetActive(NodeId node, bool active);
    /// Makes the node's mesh follow the joints, which hold it as they are posed when the model is written.
    void Skin(NodeId node, std::vector<NodeId> joints);

    /// References stay valid while nodes are added.
    ModelNode& Node(NodeId node) { return m_Nodes.at(static_cast<std::size_t>(node)); }
    const ModelNode& Node(NodeId node) const { return m_Nodes.at(static_cast<std::size_t>(node)); }
    const std::deque<ModelNode>& Nodes() const { return m_Nodes; }
    const MeshBuilder& Mesh(MeshId mesh) const { return m_Meshes.at(static_cast<std::size_t>(mesh)); }
    const std::vector<MeshBuilder>& Meshes() const { return m_Meshes; }
    ModelMaterial MaterialNamed(std::string_view name) const;
    /// The first node of that name. Throws when there is none.
    NodeId Find(std::string_view name) const;
    /// From the node's axes to the model's.
    Mat4 ToModelSpace(NodeId node) const;

    FileBytes ToGlb() const;

private:
    std::deque<ModelNode> m_Nodes;
    std::vector<MeshBuilder> m_Meshes;
    std::vector<ModelMaterial> m_Materials;
};

} // namespace Quarro::Sandbox
