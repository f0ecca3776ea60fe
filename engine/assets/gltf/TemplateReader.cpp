/*
 * Assembles a `Template` from a glTF file: a flat list of nodes and a list of component factories.
 * `Read` first walks the scene from its one root, filling `m_Nodes` and `m_IsInTree`, then reads
 * components node by node. The second pass has to wait for the first, because `CheckedNode` tells
 * by `m_IsInTree` whether a node, such as a skin's joint, is anywhere in the tree. Component
 * readers get this object through `ComponentSource`, and meshes are cached by index, so nodes that
 * show the same one share it.
 */
#include "engine/assets/gltf/TemplateReader.h"

#include "engine/assets/ComponentReaders.h"
#include "engine/assets/gltf/MeshReader.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Quarro {
namespace {

constexpr int MaxDepth = 128;
constexpr double MaxPoseNumber = 1.0e6;

template <int Length>
glm::vec<Length, float> ToVector(std::span<const double> numbers, const glm::vec<Length, float>& absent)
{
    if (numbers.empty())
        return absent;
    // The comparison is false for NaN, so that is rejected as well.
    if (numbers.size() != Length || !std::ranges::all_of(numbers, [](double n) { return std::abs(n) < MaxPoseNumber; }))
        throw AssetError("a node's pose is malformed");

    glm::vec<Length, float> vector;
    for (int component = 0; component < Length; ++component)
        vector[component] = static_cast<float>(numbers[static_cast<std::size_t>(component)]);
    return vector;
}

void ReadMatrixPose(std::span<const double> numbers, Template::Node& node)
{
    if (numbers.size() != 16)
        throw AssetError("a node's matrix is malformed");
    // The matrix is stored by columns of four. The fourth number of each is ignored, so column 3,
    // the position, is numbers 12 to 14.
    const auto column = [numbers](std::size_t index) { return ToVector(numbers.subspan(index * 4, 3), Vec3(0.0f)); };

    const glm::mat3 basis(column(0), column(1), column(2));
    node.Position = ToEngineAxes(column(3));
    node.Scale = {glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])};
    // A rotation cannot mirror, so a negative determinant is put into the scale's x. A basis of
    // (-2, 0, 0), (0, 1, 0), (0, 0, 1) has lengths 2, 1, 1 and determinant -2; x becomes -2, and
    // dividing by it leaves the identity.
    if (glm::determinant(basis) < 0.0f)
        node.Scale.x = -node.Scale.x;

    const Quat rotation =
        glm::quat_cast(glm::mat3(basis[0] / node.Scale.x, basis[1] / node.Scale.y, basis[2] / node.Scale.z));
    node.Rotation = ToEngineRotation({rotation.x, rotation.y, rotation.z, rotation.w});
}

void ReadPose(const tinygltf::Node& source, Template::Node& node)
{
    if (!source.matrix.empty()) {
        ReadMatrixPose(source.matrix, node);
        return;
    }
    node.Position = ToEngineAxes(ToVector(source.translation, Vec3(0.0f)));
    node.Rotation = ToEngineRotation(ToVector(source.rotation, Vec4(0.0f, 0.0f, 0.0f, 1.0f)));
    node.Scale = ToVector(source.scale, Vec3(1.0f));
}

int RootOf(const tinygltf::Model& model)
{
    // The default scene is -1 when the file names none; the first is then used.
    const tinygltf::Scene& scene = GltfFile::At(model.scenes, std::max(model.defaultScene, 0), "scene");
    if (scene.nodes.size() != 1)
        throw AssetError("a template's scene must have exactly one root node");
    return scene.nodes.front();
}

} // namespace

TemplateReader::TemplateReader(AssetSource& source)
    : m_Source(source), m_File(source.Bytes()), m_Materials(m_File, source), m_IsInTree(m_File.Model().nodes.size())
{}

// Moves the results out, so a reader serves for one call; a second throws, as the root is already
// marked.
Template TemplateReader::Read()
{
    ReadTree(RootOf(m_File.Model()), -1, 0);
    for (const Template::Node& node : m_Nodes)
        ReadComponents(node.Index);

    // Links go after the parts of all nodes, whatever node they belong to.
    std::ranges::move(m_Links, std::back_inserter(m_Parts));
    return {std::move(m_Nodes), std::move(m_Parts)};
}

int TemplateReader::CheckedNode(int index) const
{
    // Called for its check alone: it throws on an index that would reach past the end of
    // `m_IsInTree`.
    NodeAt(index);
    if (!m_IsInTree[static_cast<std::size_t>(index)])
        throw AssetError(fmt::format("node {} is not under the root", index));
    return index;
}

std::shared_ptr<Mesh> TemplateReader::MeshAt(int index)
{
    std::shared_ptr<Mesh>& mesh = m_Meshes[index];
    if (!mesh)
        mesh = ReadMesh(m_File, index);
    return mesh;
}

std::shared_ptr<Mesh> TemplateReader::MeshOfNode(int node)
{
    const int mesh = NodeAt(node).mesh;
    return mesh < 0 ? nullptr : MeshAt(mesh);
}

std::vector<std::shared_ptr<Material>> TemplateReader::MaterialsOfNode(int node)
{
    std::vector<std::shared_ptr<Material>> materials;
    if (const int mesh = NodeAt(node).mesh; mesh >= 0) {
        // One material per primitive, in the order in which `ReadMesh` adds sub-meshes; -1, for
        // none given, is `MaterialReader::DefaultMaterial`.
        for (const tinygltf::Primitive& primitive : GltfFile::At(m_File.Model().meshes, mesh, "mesh").primitives)
            materials.push_back(MaterialAt(primitive.material));
    }
    return materials;
}

std::shared_ptr<const Skin> TemplateReader::SkinOfNode(int node)
{
    const std::shared_ptr<Mesh> mesh = MeshOfNode(node);
    if (!mesh || mesh->Joints.empty() || NodeAt(node).skin < 0)
        return nullptr;

    auto skin = std::make_shared<const Skin>(ReadSkin(m_File, NodeAt(node).skin));
    for (const int joint : skin->JointNodes)
        CheckedNode(joint);
    // `ReadMesh` does not know the skin, so joint numbers are compared with it here. A joint
    // counts even at zero weight.
    for (const VertexJoints& vertex : mesh->Joints) {
        if (std::ranges::max(vertex.Joints) >= skin->JointNodes.size())
            throw AssetError("a vertex names a joint that its skin does not have");
    }
    return skin;
}

const tinygltf::Node& TemplateReader::NodeAt(int index) const
{
    return GltfFile::At(m_File.Model().nodes, index, "node");
}

void TemplateReader::ReadTree(int index, int parent, int depth)
{
    const tinygltf::Node& source = NodeAt(index);
    // Also ends a cycle, whose second visit to a node is caught here.
    if (m_IsInTree[static_cast<std::size_t>(index)])
        throw AssetError(fmt::format("node {} is in the tree twice", index));
    if (depth > MaxDepth)
        throw AssetError(fmt::format("the tree is more than {} nodes deep", MaxDepth));
    m_IsInTree[static_cast<std::size_t>(index)] = true;

    const Fields extras = m_File.Extras("nodes", index);
    Template::Node node{.Index = index, .Parent = parent, .Name = source.name};
    ReadPose(source, node);
    extras.Read("active", node.Active);
    node.OnLayer = static_cast<Layer>(extras.Get<std::uint8_t>("layer", 0));
    if (static_cast<int>(node.OnLayer) >= LayerCount)
        extras.At("layer").Reject("a layer from 0 to 31");
    // Added before the children are read, so a parent comes ahead of them in `m_Nodes`.
    m_Nodes.push_back(std::move(node));

    for (const int child : source.children)
        ReadTree(child, index, depth + 1);
}

void TemplateReader::ReadComponents(int node)
{
    // A node with a mesh gets a drawn mesh without listing it, ahead of its listed components.
    if (NodeAt(node).mesh >= 0)
        ReadComponent(node, ComponentReaders::DrawnMesh, Json::object());

    for (const Fields& entry : m_File.Extras("nodes", node).List("components")) {
        const auto type = entry.Get<std::string>("type");
        if (!ReadComponent(node, type, entry.Value()))
            Log::Warning("Skipped the unknown component \"{}\" of {}", type, m_Source.Address());
    }
}

bool TemplateReader::ReadComponent(int node, std::string_view type, const Json& entry)
{
    const std::optional<ComponentReaders::Registration> reader = ComponentReaders::Find(type);
    if (!reader)
        return false;

    try {
        // A reader may return no factory; the type still counts as known, so no warning follows.
        if (ComponentFactory factory = reader->Read(ComponentSource(entry, *this, node)))
            (reader->Stage == ComponentStage::Part ? m_Parts : m_Links).push_back({node, std::move(factory)});
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{} of node \"{}\": {}", type, NodeAt(node).name, error.what()));
    }
    return true;
}

} // namespace Quarro
