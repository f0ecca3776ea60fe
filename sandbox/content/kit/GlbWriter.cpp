/*
 * Writes a model or a clip as binary glTF. The JSON grows in m_Document and the raw numbers and
 * images in m_Buffer; Append returns each new item's index, by which later items refer to it.
 * WriteTree has to come first, because meshes and animations address nodes by their position in
 * the model. Finish comes last and only once, as it moves the buffer out. Positions, normals,
 * rotations and bind matrices are mirrored in x on the way, since glTF's axes are right-handed.
 */
#include "sandbox/content/kit/GlbWriter.h"

#include "sandbox/content/kit/Components.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Quarro::Sandbox {

namespace {

// glTF's numbers for component types. The one passed to WriteAccessor has to match how its values
// lie in memory.
constexpr int UnsignedByte = 5121;
constexpr int UnsignedShort = 5123;
constexpr int UnsignedInt = 5125;
constexpr int Float = 5126;

Vec3 Mirrored(Vec3 vector)
{
    return {-vector.x, vector.y, vector.z};
}

/// As glTF orders it: x, y, z, w.
Vec4 Mirrored(Quat rotation)
{
    // Mirroring x keeps the turn about x and reverses those about y and z: 90 degrees about y
    // becomes -90.
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

// From sRGB to the linear values that glTF expects in factors and vertex colours: 0.5 becomes
// about 0.214. Alpha is not a colour and stays as it is.
Vec4 Linear(Color color)
{
    const auto decode = [](float value) {
        return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return {decode(color.R), decode(color.G), decode(color.B), color.A};
}

Json Array(Vec4 value)
{
    return {value.x, value.y, value.z, value.w};
}

template <typename Item, typename Convert>
auto Map(const std::vector<Item>& items, Convert convert)
{
    // front() is only looked at for its type and never called, so an empty list is fine.
    std::vector<decltype(convert(items.front()))> result;
    result.reserve(items.size());
    for (const Item& item : items)
        result.push_back(convert(item));
    return result;
}

/// Mirroring turns triangles over, so each gets its corners in the other order.
template <typename Index>
std::vector<Index> TurnedOver(const std::vector<std::uint32_t>& indices)
{
    std::vector<Index> result = Map(indices, [](std::uint32_t index) { return static_cast<Index>(index); });
    // Corners 0, 1, 2 become 0, 2, 1. The number of indices has to be a multiple of three.
    for (std::size_t i = 0; i < result.size(); i += 3)
        std::swap(result[i + 1], result[i + 2]);
    return result;
}

void PadToWord(FileBytes& bytes, char padding)
{
    // The outer remainder keeps full words unpadded: 5 bytes get 3 more, but 8 get none instead of
    // 4.
    bytes.append((4 - bytes.size() % 4) % 4, padding);
}

void AppendWord(FileBytes& bytes, std::size_t value)
{
    // Lowest byte first, as the format demands on any machine.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>(value >> shift));
}

} // namespace

GlbWriter::GlbWriter()
{
    m_Document["asset"] = {{"version", "2.0"}, {"generator", "quarro-sandbox"}};
    m_Document["scene"] = 0;
    // Names the root before it exists; WriteTree supplies it.
    Append("scenes", {{"nodes", Json::array({Model::Root})}});
}

void GlbWriter::WriteTree(const Model& model)
{
    for (const ModelNode& node : model.Nodes()) {
        Json entry{{"name", node.Name}};
        // Values that equal glTF's defaults are left out.
        if (node.Position != Vec3(0.0f))
            entry["translation"] = JsonOf(Mirrored(node.Position));
        if (node.Rotation != Quat(1, 0, 0, 0))
            entry["rotation"] = Array(Mirrored(node.Rotation));
        if (node.Scale != Vec3(1.0f))
            entry["scale"] = JsonOf(node.Scale);

        const int index = Append("nodes", std::move(entry));
        // Reaches into the parent's entry, so parents have to stand before their children in the
        // model.
        if (node.Parent)
            m_Document["nodes"][*node.Parent]["children"].push_back(index);
    }
}

void GlbWriter::WriteMeshes(const Model& model)
{
    // Filled in by the loop over nodes and read by the loop over meshes, so the nodes go first.
    // One node with joints is enough for its mesh to be written with weights.
    std::vector<bool> skinned(model.Meshes().size());
    for (NodeId id = 0; id < std::ssize(model.Nodes()); ++id) {
        const ModelNode& node = model.Node(id);
        // An object from the start, because update doesn't accept null.
        Json additions = Json::object();
        if (node.Mesh)
            additions["mesh"] = *node.Mesh;
        if (node.Mesh && !node.Joints.empty()) {
            additions["skin"] = WriteSkin(model, id);
            skinned[*node.Mesh] = true;
        }
        if (!node.Extras.empty())
            additions["extras"] = node.Extras;
        m_Document["nodes"][id].update(additions);
    }

    for (MeshId id = 0; id < std::ssize(model.Meshes()); ++id) {
        Json primitives;
        for (const MeshSurface& surface : model.Mesh(id).Surfaces())
            primitives.push_back(Primitive(model, surface, skinned[id]));
        Append("meshes", {{"primitives", std::move(primitives)}});
    }
}

void GlbWriter::WriteAnimation(const Clip& clip)
{
    Json animation{{"name", clip.Name}, {"samplers", Json::array()}, {"channels", Json::array()}};
    for (const ClipTrack& track : clip.Tracks) {
        const int times = WriteAccessor(track.Times, Float, "SCALAR");
        // glTF requires the range of key times. First and last are enough because times rise, but
        // a track needs at least one key.
        m_Document["accessors"][times]["min"].push_back(track.Times.front());
        m_Document["accessors"][times]["max"].push_back(track.Times.back());

        const auto addChannel = [&](const char* path, const auto& values, const char* type) {
            if (values.empty())
                return;
            const Json target{{"node", track.Node}, {"path", path}};
            // The sampler's index is the list's size before the sampler is added, so the channel
            // goes in first.
            animation["channels"].push_back({{"sampler", animation["samplers"].size()}, {"target", target}});
            animation["samplers"].push_back({{"input", times}, {"output", WriteAccessor(values, Float, type)}});
        };
        addChannel("translation", Map(track.Positions, [](Vec3 position) { return Mirrored(position); }), "VEC3");
        addChannel("rotation", Map(track.Rotations, [](Quat rotation) { return Mirrored(rotation); }), "VEC4");
        addChannel("scale", track.Scales, "VEC3");
    }
    if (!clip.Extras.empty())
        animation["extras"] = clip.Extras;
    Append("animations", std::move(animation));
}

FileBytes GlbWriter::Finish()
{
    constexpr std::size_t FileHeaderSize = 12;
    constexpr std::size_t FormatVersion = 2;

    FileBytes chunks;
    const auto addChunk = [&](std::string_view type, FileBytes bytes, char padding) {
        // Padding comes before the length is written, because a chunk's length includes it. JSON
        // of 101 bytes is stored as 104.
        PadToWord(bytes, padding);
        AppendWord(chunks, bytes.size());
        chunks.append(type).append(bytes);
    };
    // Has to happen before the document is dumped. It is the only buffer, the index 0 that
    // WriteView refers to.
    if (!m_Buffer.empty())
        Append("buffers", {{"byteLength", m_Buffer.size()}});
    addChunk("JSON", m_Document.dump(), ' ');
    // The length is given because the type's fourth character is a zero, at which a plain literal
    // would end.
    if (!m_Buffer.empty())
        addChunk({"BIN\0", 4}, std::move(m_Buffer), '\0');

    FileBytes file = "glTF";
    AppendWord(file, FormatVersion);
    AppendWord(file, FileHeaderSize + chunks.size());
    return file + chunks;
}

Json GlbWriter::Primitive(const Model& model, const MeshSurface& surface, bool skinned)
{
    const std::vector<MeshVertex>& vertices = surface.Vertices;
    Json attributes;

    const auto positions = Map(vertices, [](const MeshVertex& vertex) { return Mirrored(vertex.Position); });
    // glTF requires the bounds of positions, here taken after mirroring. A surface needs at least
    // one vertex.
    Vec3 min = positions.front();
    Vec3 max = min;
    for (const Vec3& position : positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    attributes["POSITION"] = WriteAccessor(positions, Float, "VEC3");
    // back() is the accessor written just before, so nothing may be written in between.
    m_Document["accessors"].back().update({{"min", JsonOf(min)}, {"max", JsonOf(max)}});

    const auto normals = Map(vertices, [](const MeshVertex& vertex) { return Mirrored(vertex.Normal); });
    attributes["NORMAL"] = WriteAccessor(normals, Float, "VEC3");

    const auto colors = Map(vertices, [](const MeshVertex& vertex) {
        // Adding 0.5 rounds, as the conversion cuts off fractions, and the clamp keeps the result
        // within 16 bits: 1.0 gives 65535.5 and is stored as 65535.
        return glm::u16vec4(glm::clamp(Linear(vertex.Tint), 0.0f, 1.0f) * 65535.0f + 0.5f);
    });
    attributes["COLOR_0"] = WriteAccessor(colors, UnsignedShort, "VEC4");
    m_Document["accessors"].back()["normalized"] = true;

    if (std::ranges::any_of(vertices, [](const MeshVertex& vertex) { return vertex.Uv != Vec2(0.0f); })) {
        const auto uvs = Map(vertices, [](const MeshVertex& vertex) { return vertex.Uv; });
        attributes["TEXCOORD_0"] = WriteAccessor(uvs, Float, "VEC2");
    }
    if (skinned) {
        const auto joints = Map(vertices, [](const MeshVertex& vertex) { return vertex.Joints; });
        const auto weights = Map(vertices, [](const MeshVertex& vertex) { return vertex.Weights; });
        attributes["JOINTS_0"] = WriteAccessor(joints, UnsignedByte, "VEC4");
        attributes["WEIGHTS_0"] = WriteAccessor(weights, Float, "VEC4");
    }

    // Below 65535 vertices the highest index is 65533, which fits 16 bits and stays clear of
    // 65535, the value that glTF rules out as an index.
    const int indices = vertices.size() < std::numeric_limits<std::uint16_t>::max()
                            ? WriteAccessor(TurnedOver<std::uint16_t>(surface.Indices), UnsignedShort, "SCALAR")
                            : WriteAccessor(TurnedOver<std::uint32_t>(surface.Indices), UnsignedInt, "SCALAR");
    const int material = WriteMaterial(model.MaterialNamed(surface.Material));
    return {{"attributes", std::move(attributes)}, {"indices", indices}, {"material", material}};
}

int GlbWriter::WriteMaterial(const ModelMaterial& material)
{
    const Json& written = m_Document["materials"];
    // Materials are shared by name, so surfaces that use the same one get one entry and its
    // textures are embedded once.
    for (std::size_t index = 0; index < written.size(); ++index) {
        if (written[index]["name"] == material.Name)
            return static_cast<int>(index);
    }

    Json surface{{"baseColorFactor", Array(Linear(material.BaseColor))},
                 {"metallicFactor", material.Metallic},
                 {"roughnessFactor", material.Roughness}};
    if (!material.BasePng.empty())
        surface["baseColorTexture"] = WriteTexture(material.BasePng);

    Json entry{{"name", material.Name}, {"pbrMetallicRoughness", std::move(surface)}};
    if (const Vec3 emission(Linear(material.Emission)); emission != Vec3(0.0f))
        entry["emissiveFactor"] = JsonOf(emission);
    // glTF multiplies this texture by the emissive factor, which is zero by default, so it shows
    // only if Emission isn't black.
    if (!material.EmissionPng.empty())
        entry["emissiveTexture"] = WriteTexture(material.EmissionPng);
    if (material.Alpha != AlphaMode::Opaque)
        entry["alphaMode"] = material.Alpha == AlphaMode::Mask ? "MASK" : "BLEND";
    if (material.DoubleSided)
        entry["doubleSided"] = true;
    if (!material.Extras.empty())
        entry["extras"] = material.Extras;
    return Append("materials", std::move(entry));
}

int GlbWriter::WriteSkin(const Model& model, NodeId node)
{
    const Mat4 mirror = glm::scale(Mat4(1.0f), Vec3(-1, 1, 1));
    const std::vector<NodeId>& joints = model.Node(node).Joints;
    // Takes a vertex from the mesh node's space through model space into the joint's space at
    // rest. The mirror on either side, its own inverse, fits the matrix to mirrored vertices and
    // nodes: with the mesh node at the origin and an unturned joint at x = 1, the shift of -1
    // becomes +1, right for a joint now at -1.
    const auto inverseBinds = Map(joints, [&](NodeId joint) {
        return mirror * glm::inverse(model.ToModelSpace(joint)) * model.ToModelSpace(node) * mirror;
    });
    return Append("skins", {{"joints", joints}, {"inverseBindMatrices", WriteAccessor(inverseBinds, Float, "MAT4")}});
}

Json GlbWriter::WriteTexture(const FileBytes& png)
{
    const int image = Append("images", {{"bufferView", WriteView(png)}, {"mimeType", "image/png"}});
    return {{"index", Append("textures", {{"source", image}})}};
}

int GlbWriter::WriteView(std::string_view bytes)
{
    // Accessors have to start at a multiple of their component's size, and 4 suits all types used
    // here. After 6 bytes of indices the next view starts at 8. The padding belongs to no view.
    PadToWord(m_Buffer, '\0');
    const std::size_t offset = m_Buffer.size();
    m_Buffer.append(bytes);
    return Append("bufferViews", {{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes.size()}});
}

template <typename Value>
int GlbWriter::WriteAccessor(const std::vector<Value>& values, int componentType, const char* type)
{
    // Copies the list's memory as it is, so Value has to be tightly packed numbers of the given
    // component type. The count is in items, not bytes.
    const int view = WriteView({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(Value)});
    return Append("accessors",
                  {{"bufferView", view}, {"componentType", componentType}, {"count", values.size()}, {"type", type}});
}

int GlbWriter::Append(const char* list, Json item)
{
    // The first item creates the list, so unused lists don't appear in the file.
    Json& items = m_Document[list];
    items.push_back(std::move(item));
    return static_cast<int>(items.size() - 1);
}

} // namespace Quarro::Sandbox
