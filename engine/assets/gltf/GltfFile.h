#pragma once

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonAsset.h"
#include "engine/base/Math.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstdint>
#include <span>
#include <vector>

namespace Quarro {

/// A parsed binary glTF file. The parser believes every index, offset and count it is told, so all data is read through
/// this class, which checks them and throws `AssetError`.
class GltfFile {
public:
    explicit GltfFile(std::span<const std::uint8_t> file);

    const tinygltf::Model& Model() const { return m_Model; }

    /// The extras of one element of a top-level list such as "nodes"; an empty object when it has none.
    Fields Extras(std::string_view list, int index) const;

    /// The bytes of an embedded picture, still encoded.
    std::span<const std::uint8_t> ImageBytes(int image) const;

    /// The elements of an accessor as finite floats. `T` is float, a vector or `Mat4`, and must match the accessor.
    template <typename T>
    std::vector<T> Read(int accessor) const;
    /// The elements of a scalar accessor of unsigned integers.
    std::vector<std::uint32_t> ReadIndices(int accessor) const;

    template <typename T>
    static const T& At(const std::vector<T>& list, int index, std::string_view what)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            throw AssetError(fmt::format("there is no {} {}", what, index));
        return list[static_cast<std::size_t>(index)];
    }

private:
    struct Elements;

    std::span<const std::uint8_t> ViewBytes(int view) const;
    Elements Locate(int accessor, int componentCount) const;

    JsonAsset m_Json;
    tinygltf::Model m_Model;
    /// Accessors may overlap, so a small file could unpack to any size.
    mutable std::size_t m_NumbersLeft;
};

/// From the file's right-handed axes to the engine's: a mirror image in x.
Vec3 ToEngineAxes(const Vec3& vector);
Mat4 ToEngineAxes(const Mat4& matrix);
/// Takes x, y, z, w and gives a unit quaternion; throws for one of no length.
Quat ToEngineRotation(const Vec4& rotation);

} // namespace Quarro
