#pragma once

#include "engine/base/Json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro::Testing {

/// A binary glTF file written by hand, so that a test can make it say anything. Node 0 is the scene's root.
class GlbFile {
public:
    /// `nodes` is the JSON text of the file's list of nodes.
    explicit GlbFile(std::string_view nodes);

    /// These give the index of what they add. `type` is "SCALAR", "VEC3" and so on.
    int AddFloats(std::string_view type, const std::vector<float>& numbers);
    int AddShorts(std::string_view type, const std::vector<std::uint16_t>& numbers);
    int AddBufferView(std::string_view bytes);
    /// A level square around the origin that faces up, with one slot for each of the named, new materials.
    int AddSquareMesh(float side = 1.0f, const std::vector<std::string>& materials = {"Plain"});

    std::string Bytes() const;

    Json Document;

private:
    int AddAccessor(std::string_view type, int componentType, std::size_t count, std::string_view bytes);
    int Append(const std::string& list, Json element);

    std::string m_Buffer;
};

} // namespace Quarro::Testing
