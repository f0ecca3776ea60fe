/*
 * Parses a binary glTF file held in memory and hands out its numbers, pictures and extras. The
 * constructor checks the chunk lengths before the parser runs, which keeps pictures encoded and
 * opens no other files. Accessors are read through `Locate`, which tests type and range once, by
 * way of `ViewBytes`, so the loops that follow need no position checks of their own. `Locate` also
 * draws on `m_NumbersLeft`, a budget shared by all reads of one object. The functions at the end
 * convert to the engine's axes.
 */
#include "engine/assets/gltf/GltfFile.h"

#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Quarro {
namespace {

constexpr std::size_t FileHeaderSize = 12;
constexpr std::size_t ChunkHeaderSize = 8;
// A 1,000-byte file may have 64,000 numbers unpacked from it, counted over all reads together.
constexpr std::size_t MaxNumbersPerFileByte = 64;

template <typename T>
T ReadUnaligned(const std::uint8_t* bytes)
{
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

std::span<const std::uint8_t> ChunkAt(std::span<const std::uint8_t> file, std::size_t offset)
{
    const std::size_t start = offset + ChunkHeaderSize;
    // The first test must come first: it proves that the length field can be read and that the
    // subtraction does not wrap. In a 40-byte file, a chunk at 12 starts its data at 20 and may
    // hold 20 bytes.
    if (start > file.size() || ReadUnaligned<std::uint32_t>(&file[offset]) > file.size() - start)
        throw AssetError("the file is cut short, or is not binary glTF");
    return file.subspan(start, ReadUnaligned<std::uint32_t>(&file[offset]));
}

/// Also checks the chunk after it, whose length the parser tests eight bytes too generously.
std::string_view JsonChunk(std::span<const std::uint8_t> file)
{
    const std::span<const std::uint8_t> json = ChunkAt(file, FileHeaderSize);
    const std::size_t end = FileHeaderSize + ChunkHeaderSize + json.size();
    if (end < file.size())
        ChunkAt(file, end);
    return {reinterpret_cast<const char*>(json.data()), json.size()};
}

/// Leaves pictures encoded. The bytes of one in a buffer view are unchecked at this point, and must not be touched.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*)
{
    // Bytes decoded from a data URI last only for this call, so they are copied. `ImageBytes`
    // finds the others through their buffer view.
    if (image->bufferView < 0)
        image->image.assign(bytes, bytes + size);
    return true;
}

// With these, a picture in a separate file stays empty, and `ImageBytes` rejects it.
tinygltf::FsCallbacks NoFileSystem()
{
    tinygltf::FsCallbacks callbacks{};
    callbacks.FileExists = [](const std::string&, void*) { return false; };
    callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
    callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) {
        return false;
    };
    return callbacks;
}

template <typename Integer>
float ReadInteger(const std::uint8_t* bytes, bool normalized)
{
    const auto value = static_cast<float>(ReadUnaligned<Integer>(bytes));
    // Signed types reach one further below zero: -128 / 127 is about -1.008, which the limit
    // brings back to -1.
    return normalized ? std::max(value / std::numeric_limits<Integer>::max(), -1.0f) : value;
}

float ReadNumber(const std::uint8_t* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadUnaligned<float>(bytes);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadInteger<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadInteger<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadInteger<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadInteger<std::uint16_t>(bytes, accessor.normalized);
    default:
        throw AssetError("an accessor has the wrong component type");
    }
}

template <typename T>
float* NumbersOf(T& value)
{
    if constexpr (std::is_same_v<T, float>)
        return &value;
    else
        return glm::value_ptr(value);
}

std::uint32_t ReadIndex(const std::uint8_t* bytes, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return *bytes;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadUnaligned<std::uint16_t>(bytes);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadUnaligned<std::uint32_t>(bytes);
    default:
        throw AssetError("triangle indices must be unsigned integers");
    }
}

} // namespace

/// Where an accessor's numbers lie, all within its buffer.
struct GltfFile::Elements {
    const tinygltf::Accessor& Accessor;
    const std::uint8_t* First;
    std::size_t Stride;
    std::size_t ComponentSize;

    const std::uint8_t* At(std::size_t element, std::size_t component) const
    {
        return First + element * Stride + component * ComponentSize;
    }
};

GltfFile::GltfFile(std::span<const std::uint8_t> file)
    : m_Json(JsonChunk(file)), m_NumbersLeft(file.size() * MaxNumbersPerFileByte)
{
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepImage, nullptr);
    parser.SetFsCallbacks(NoFileSystem());

    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&m_Model, &error, &warning, file.data(), static_cast<unsigned>(file.size())))
        throw AssetError(error.empty() ? "the file is not binary glTF" : error.substr(0, error.find('\n')));
}

// Callers look the element up in the model first, which proves the index. Extras that are missing
// or not an object count as empty.
Fields GltfFile::Extras(std::string_view list, int index) const
{
    static const Json none = Json::object();
    const Json& element = m_Json.Root().At(list).Value().at(static_cast<std::size_t>(index));
    const auto extras = element.find("extras");
    return Fields(extras != element.end() && extras->is_object() ? *extras : none, "extras");
}

// The bytes belong to the model, so the span must not outlive this object.
std::span<const std::uint8_t> GltfFile::ImageBytes(int image) const
{
    const tinygltf::Image& source = At(m_Model.images, image, "image");
    if (source.bufferView >= 0)
        return ViewBytes(source.bufferView);
    if (source.image.empty())
        throw AssetError(fmt::format("image {} is not embedded", image));
    return source.image;
}

template <typename T>
std::vector<T> GltfFile::Read(int accessor) const
{
    // T is float itself or made of floats alone.
    constexpr std::size_t ComponentCount = sizeof(T) / sizeof(float); // NOLINT(bugprone-sizeof-expression)
    const Elements elements = Locate(accessor, ComponentCount);

    std::vector<T> values(elements.Accessor.count);
    for (std::size_t element = 0; element < values.size(); ++element) {
        float* const numbers = NumbersOf(values[element]);
        for (std::size_t component = 0; component < ComponentCount; ++component) {
            numbers[component] = ReadNumber(elements.At(element, component), elements.Accessor);
            // A NaN would slip through later tests, such as the order of key times or the limit on
            // coordinates, since it compares false.
            if (!std::isfinite(numbers[component]))
                throw AssetError(fmt::format("accessor {} holds a number that is not finite", accessor));
        }
    }
    return values;
}

// The body is visible in this file alone, so a further element type needs a line here to link.
template std::vector<float> GltfFile::Read(int) const;
template std::vector<Vec2> GltfFile::Read(int) const;
template std::vector<Vec3> GltfFile::Read(int) const;
template std::vector<Vec4> GltfFile::Read(int) const;
template std::vector<Mat4> GltfFile::Read(int) const;

std::vector<std::uint32_t> GltfFile::ReadIndices(int accessor) const
{
    const Elements elements = Locate(accessor, 1);
    std::vector<std::uint32_t> indices(elements.Accessor.count);
    for (std::size_t element = 0; element < indices.size(); ++element)
        indices[element] = ReadIndex(elements.At(element, 0), elements.Accessor);
    return indices;
}

std::span<const std::uint8_t> GltfFile::ViewBytes(int view) const
{
    const tinygltf::BufferView& range = At(m_Model.bufferViews, view, "buffer view");
    const std::span<const std::uint8_t> buffer = At(m_Model.buffers, range.buffer, "buffer").data;
    // Subtracting avoids a sum that wraps: with 64-bit sizes, offset 10 and length 2^64 - 1 would
    // add up to 9 and pass.
    if (range.byteOffset > buffer.size() || range.byteLength > buffer.size() - range.byteOffset)
        throw AssetError(fmt::format("buffer view {} reaches past its buffer", view));
    return buffer.subspan(range.byteOffset, range.byteLength);
}

GltfFile::Elements GltfFile::Locate(int accessor, int componentCount) const
{
    const auto reject = [accessor](std::string_view fault) {
        throw AssetError(fmt::format("accessor {} {}", accessor, fault));
    };

    const tinygltf::Accessor& source = At(m_Model.accessors, accessor, "accessor");
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(source.componentType));
    if (componentSize <= 0 ||
        tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(source.type)) != componentCount)
        reject("has the wrong type");
    if (source.sparse.isSparse)
        reject("is sparse");

    const std::span<const std::uint8_t> view = ViewBytes(source.bufferView);
    const auto size = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(componentCount);
    // A stride of 0 means tightly packed, and becomes the element's size.
    const std::size_t stride = std::max(At(m_Model.bufferViews, source.bufferView, "buffer view").byteStride, size);
    // Must precede the range test, where `count - 1` would wrap at 0. Callers also rely on getting
    // at least one element.
    if (source.count == 0)
        reject("is empty");
    // The last element needs its own size, not a whole stride. With a view of 100 bytes, offset 4,
    // size 12 and stride 16, (100 - 4 - 12) / 16 = 5, so 6 elements fit and the last ends at 96.
    if (source.byteOffset > view.size() || size > view.size() - source.byteOffset ||
        source.count - 1 > (view.size() - source.byteOffset - size) / stride)
        reject("reaches past its buffer view");

    const std::size_t numbers = source.count * static_cast<std::size_t>(componentCount);
    // Charged on each read, even of an accessor read before.
    if (numbers > m_NumbersLeft)
        reject("is read too often");
    m_NumbersLeft -= numbers;
    return {source, view.data() + source.byteOffset, stride, static_cast<std::size_t>(componentSize)};
}

Vec3 ToEngineAxes(const Vec3& vector)
{
    return {-vector.x, vector.y, vector.z};
}

// The mirror is its own inverse: the right one takes an engine vector to the file's axes, the left
// one brings the result back. A translation of 5 along x becomes -5, while a scale keeps its sign.
Mat4 ToEngineAxes(const Mat4& matrix)
{
    Mat4 mirror(1.0f);
    mirror[0][0] = -1.0f;
    return mirror * matrix * mirror;
}

Quat ToEngineRotation(const Vec4& rotation)
{
    // Mirroring flips the axis's x, and also the sense of the turn, which flips all three.
    const Vec4 unit = rotation / glm::length(rotation);
    // Written as a negated test so that NaN, which a zero length gives, fails too.
    if (!(std::abs(glm::length(unit) - 1.0f) < 0.01f))
        throw AssetError("a rotation is not a quaternion");
    // The constructor takes w first. A quarter turn about y, (0, 0.707, 0, 0.707), gives w 0.707
    // and y -0.707.
    return {unit.w, unit.x, -unit.y, -unit.z};
}

} // namespace Quarro
