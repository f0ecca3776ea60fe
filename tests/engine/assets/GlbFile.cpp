/*
 * Builds a binary glTF file in memory from a JSON document and one growing byte buffer. Adding
 * data appends to the buffer and describes it in the document, and the index that comes back is
 * what later entries refer to. The document is public and may be altered until Bytes is called,
 * which works out the chunk lengths from its final text.
 */
#include "tests/engine/assets/GlbFile.h"

#include <cstdint>
#include <map>

namespace Quarro::Testing {
namespace {

constexpr int FloatType = 5126;
constexpr int UnsignedShortType = 5123;

template <typename T>
std::string_view BytesOf(const std::vector<T>& values)
{
    // The view borrows the vector's memory, so it must be used before the vector changes or ends.
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string Word(std::size_t value)
{
    return std::string(BytesOf(std::vector{static_cast<std::uint32_t>(value)}));
}

std::string Padded(std::string bytes, char padding)
{
    // Rounds the size up to a multiple of four, as glTF asks of its chunks: 5 bytes become 8, and
    // 8 stay 8.
    bytes.resize((bytes.size() + 3) / 4 * 4, padding);
    return bytes;
}

} // namespace

GlbFile::GlbFile(std::string_view nodes)
    : Document(ParseJson(R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}]})"))
{
    Document["nodes"] = ParseJson(nodes);
}

int GlbFile::AddFloats(std::string_view type, const std::vector<float>& numbers)
{
    return AddAccessor(type, FloatType, numbers.size(), BytesOf(numbers));
}

int GlbFile::AddShorts(std::string_view type, const std::vector<std::uint16_t>& numbers)
{
    return AddAccessor(type, UnsignedShortType, numbers.size(), BytesOf(numbers));
}

int GlbFile::AddBufferView(std::string_view bytes)
{
    // The offset is the buffer's size before the bytes go in, and the length leaves out the
    // padding that follows them.
    const int view =
        Append("bufferViews", {{"buffer", 0}, {"byteOffset", m_Buffer.size()}, {"byteLength", bytes.size()}});
    m_Buffer += Padded(std::string(bytes), '\0');
    // There is one buffer, whose entry is written anew so that its length keeps up with the bytes.
    Document["buffers"] = Json::array({{{"byteLength", m_Buffer.size()}}});
    return view;
}

int GlbFile::AddSquareMesh(float side, const std::vector<std::string>& materials)
{
    const float half = side / 2.0f;
    // The corners run counter-clockwise seen from above, which makes the front of both triangles
    // face up.
    const int positions = AddFloats("VEC3", {-half, 0, -half, -half, 0, half, half, 0, half, half, 0, -half});
    const int indices = AddShorts("SCALAR", {0, 1, 2, 0, 2, 3});

    Json primitives = Json::array();
    for (const std::string& name : materials) {
        // The primitives share one set of corners and indices and differ just in their material.
        primitives.push_back({{"attributes", {{"POSITION", positions}}},
                              {"indices", indices},
                              {"material", Append("materials", {{"name", name}})}});
    }
    return Append("meshes", {{"primitives", primitives}});
}

std::string GlbFile::Bytes() const
{
    const std::string json = Padded(Document.dump(), ' ');
    std::string chunks = Word(json.size()) + "JSON" + json;
    if (!m_Buffer.empty())
        chunks += Word(m_Buffer.size()) + std::string("BIN\0", 4) + m_Buffer;
    // The total includes the 12 bytes of the header itself: magic, version and length, four bytes
    // each.
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

int GlbFile::AddAccessor(std::string_view type, int componentType, std::size_t count, std::string_view bytes)
{
    // Numbers in one element, by which the count is divided: 12 floats of VEC3 are 4 elements. An
    // unlisted type throws.
    const std::map<std::string_view, std::size_t> widths = {
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    return Append("accessors", {{"bufferView", AddBufferView(bytes)},
                                {"componentType", componentType},
                                {"count", count / widths.at(type)},
                                {"type", type}});
}

int GlbFile::Append(const std::string& list, Json element)
{
    // A list that is not there yet starts as null, which push_back turns into an array.
    Document[list].push_back(std::move(element));
    return static_cast<int>(Document[list].size()) - 1;
}

} // namespace Quarro::Testing
