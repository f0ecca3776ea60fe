/*
 * Gathers the primitives of a glTF mesh into one engine `Mesh`, and reads skins. For each
 * primitive, `ReadMesh` appends vertices through `AppendVertices`, unless an earlier primitive
 * used the same attributes, then triangles through `AppendTriangles`. The vertex arrays grow in
 * step: after `AppendVertices`, an array is either empty or as long as `Positions`, which `Append`
 * sees to by padding. Mirroring in x touches positions, normals, winding and bind matrices, so
 * these must change together.
 */
#include "engine/assets/gltf/MeshReader.h"

#include "engine/assets/gltf/GltfFile.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

namespace Quarro {
namespace {

using Attributes = std::map<std::string, int>;

/// Metres. Beyond this, squared lengths lose all meaning for physics and drawing.
constexpr float MaxCoordinate = 1.0e6f;
const Vec4 White(1.0f);
const VertexJoints OnFirstJoint{{}, Vec4(1.0f, 0.0f, 0.0f, 0.0f)};

// An empty result means the primitive lacks the attribute, since `Read` rejects an empty accessor.
template <typename T>
std::vector<T> ReadAttribute(const GltfFile& file, const Attributes& attributes, const std::string& name)
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::vector<T>() : file.Read<T>(found->second);
}

std::vector<Vec3> ReadMirrored(const GltfFile& file, const Attributes& attributes, const std::string& name)
{
    std::vector<Vec3> vectors = ReadAttribute<Vec3>(file, attributes, name);
    for (Vec3& vector : vectors) {
        if (glm::any(glm::greaterThan(glm::abs(vector), Vec3(MaxCoordinate))))
            throw AssetError(fmt::format("a {} is absurdly large", name));
        vector = ToEngineAxes(vector);
    }
    return vectors;
}

std::vector<Vec4> ReadColors(const GltfFile& file, const Attributes& attributes)
{
    const auto found = attributes.find("COLOR_0");
    if (found == attributes.end())
        return {};
    if (GltfFile::At(file.Model().accessors, found->second, "accessor").type != TINYGLTF_TYPE_VEC3)
        return file.Read<Vec4>(found->second);

    std::vector<Vec4> colors;
    for (const Vec3& color : file.Read<Vec3>(found->second))
        colors.emplace_back(color, 1.0f);
    return colors;
}

VertexJoints CombineJoints(const Vec4& joints, const Vec4& weights)
{
    // Clamped first, so that a negative weight cannot cancel a positive one in the total. Weights
    // of 0.6 and 0.6 add up to 1.2 and become 0.5 each.
    const Vec4 shares = glm::clamp(weights, 0.0f, 1.0f);
    const float total = shares.x + shares.y + shares.z + shares.w;
    if (total < std::numeric_limits<float>::epsilon())
        return OnFirstJoint;

    VertexJoints vertex{{}, shares / total};
    for (int slot = 0; slot < 4; ++slot) {
        // Converting a float outside the target's range is undefined, so this must come before the
        // cast. `TemplateReader::SkinOfNode` later checks against the skin's own joints.
        if (joints[slot] < 0.0f || joints[slot] > std::numeric_limits<std::uint16_t>::max())
            throw AssetError("a vertex names an impossible joint");
        vertex.Joints[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(joints[slot]);
    }
    return vertex;
}

std::vector<VertexJoints> ReadJoints(const GltfFile& file, const Attributes& attributes)
{
    const std::vector<Vec4> joints = ReadAttribute<Vec4>(file, attributes, "JOINTS_0");
    const std::vector<Vec4> weights = ReadAttribute<Vec4>(file, attributes, "WEIGHTS_0");
    if (joints.size() != weights.size())
        throw AssetError("a primitive has not as many weights as joints");

    std::vector<VertexJoints> vertices(joints.size());
    std::ranges::transform(joints, weights, vertices.begin(), &CombineJoints);
    return vertices;
}

/// Adds a primitive's values of one attribute. Primitives that lack what another has are padded.
template <typename T>
void Append(std::vector<T>& all, const std::vector<T>& added, std::size_t first, std::size_t end, const T& padding)
{
    if (!added.empty() && added.size() != end - first)
        throw AssetError("the attributes of a primitive differ in length");
    // An attribute that no primitive has had so far stays empty, not padded.
    if (added.empty() && all.empty())
        return;
    // Say 4 vertices came without colours and 3 now have them: this pads to 4, the insert makes 7
    // and the last line has nothing to do. Were 2 more to come without, the last line would pad 7
    // to 9.
    all.resize(first, padding);
    all.insert(all.end(), added.begin(), added.end());
    all.resize(end, padding);
}

struct VertexRange {
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
};

VertexRange AppendVertices(const GltfFile& file, const Attributes& attributes, Mesh& mesh)
{
    const std::vector<Vec3> positions = ReadMirrored(file, attributes, "POSITION");
    if (positions.empty())
        throw AssetError("a primitive has no positions");

    const std::size_t first = mesh.Positions.size();
    const std::size_t end = first + positions.size();
    Append(mesh.Positions, positions, first, end, Vec3(0.0f));
    // `ReadMesh` has the normals recalculated if a primitive lacks them, so this padding is a
    // stopgap.
    Append(mesh.Normals, ReadMirrored(file, attributes, "NORMAL"), first, end, Axis::Up);
    Append(mesh.TexCoords, ReadAttribute<Vec2>(file, attributes, "TEXCOORD_0"), first, end, Vec2(0.0f));
    Append(mesh.Colors, ReadColors(file, attributes), first, end, White);
    Append(mesh.Joints, ReadJoints(file, attributes), first, end, OnFirstJoint);
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(positions.size())};
}

void AppendTriangles(const GltfFile& file, const tinygltf::Primitive& primitive, VertexRange vertices, Mesh& mesh)
{
    std::vector<std::uint32_t> indices;
    if (primitive.indices >= 0) {
        indices = file.ReadIndices(primitive.indices);
    } else {
        indices.resize(vertices.Count);
        std::iota(indices.begin(), indices.end(), 0u);
    }
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0)
        throw AssetError("a primitive is not a list of triangles");
    // `max` needs at least one index: `ReadIndices` rejects an empty accessor, and without an
    // accessor there are as many indices as vertices, of which there is at least one. Indices
    // count from the primitive's first vertex.
    if (std::ranges::max(indices) >= vertices.Count)
        throw AssetError("a triangle names a vertex that does not exist");

    // Must come before the loop, while the size of `Indices` is still where this sub-mesh starts.
    mesh.SubMeshes.push_back(
        {static_cast<std::uint32_t>(mesh.Indices.size()), static_cast<std::uint32_t>(indices.size())});
    // With `First` at 10, the triangle 0, 1, 2 is stored as 10, 12, 11.
    for (std::size_t triangle = 0; triangle < indices.size(); triangle += 3) {
        // Mirroring turned the triangle inside out.
        for (const std::size_t corner : {0u, 2u, 1u})
            mesh.Indices.push_back(vertices.First + indices[triangle + corner]);
    }
}

} // namespace

std::shared_ptr<Mesh> ReadMesh(const GltfFile& file, int index)
{
    const tinygltf::Mesh& source = GltfFile::At(file.Model().meshes, index, "mesh");
    if (source.primitives.empty())
        throw AssetError(fmt::format("mesh {} has no primitives", index));

    auto mesh = std::make_shared<Mesh>();
    mesh->Name = source.name;
    // Keyed by the whole map from attribute names to accessors: primitives that differ only in
    // indices or material share one set of vertices.
    std::map<Attributes, VertexRange> verticesRead;
    bool hasNormals = true;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        const auto [vertices, isNew] = verticesRead.try_emplace(primitive.attributes);
        if (isNew)
            vertices->second = AppendVertices(file, primitive.attributes, *mesh);
        AppendTriangles(file, primitive, vertices->second, *mesh);
        hasNormals = hasNormals && primitive.attributes.contains("NORMAL");
    }
    if (!hasNormals)
        mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

Skin ReadSkin(const GltfFile& file, int index)
{
    const tinygltf::Skin& source = GltfFile::At(file.Model().skins, index, "skin");

    Skin skin;
    skin.JointNodes = source.joints;
    if (source.inverseBindMatrices < 0) {
        // glTF takes absent matrices as identity, which a mirror leaves as it is.
        skin.InverseBindMatrices.assign(source.joints.size(), Mat4(1.0f));
        return skin;
    }
    for (const Mat4& matrix : file.Read<Mat4>(source.inverseBindMatrices))
        skin.InverseBindMatrices.push_back(ToEngineAxes(matrix));
    if (skin.InverseBindMatrices.size() < source.joints.size())
        throw AssetError(fmt::format("skin {} has fewer bind matrices than joints", index));
    // After the check above this can only shorten the list, dropping matrices beyond the last
    // joint.
    skin.InverseBindMatrices.resize(source.joints.size());
    return skin;
}

} // namespace Quarro
