/*
 * Supplies a tiny picture and a glTF file that joins nodes, a skinned mesh, materials, a texture
 * and a clip. The parts are added in turn and tied together by the indices the earlier calls gave.
 * That order fixes the numbers of accessors and buffer views, and tests that alter the file by
 * those numbers depend on it.
 */
#include "tests/engine/assets/GltfSamples.h"

namespace Quarro::Testing {

std::string SamplePng()
{
    using namespace std::string_literals;
    // The s suffix keeps the full length; as a plain C string the data would end at its first zero
    // byte.
    return "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
           "\x08\x02\x00\x00\x00\x7B\x40\xE8\xDD\x00\x00\x00\x0D\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\x00\x04"
           "\xFF\x01\x07\x00\x01\xFF\xE2\x23\x9E\x59\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;
}

GlbFile SampleGlb()
{
    // The root is turned a quarter about y. The matrix is stored column by column, so it scales by
    // 2 and moves by 5 along z.
    GlbFile file(R"([
        {"name": "Lamp", "children": [1, 2], "translation": [1, 2, 3], "rotation": [0, 0.70710678, 0, 0.70710678]},
        {"name": "Shade", "mesh": 0, "skin": 0, "matrix": [2,0,0,0, 0,2,0,0, 0,0,2,0, 0,0,5,1],
         "extras": {"layer": 7, "components": [{"type": "Probe", "node": 2}]}},
        {"name": "Bone", "extras": {"active": false}}])");
    Json& document = file.Document;

    file.AddSquareMesh(2.0f, {"Glass", "Metal"});
    const int joints = file.AddShorts("VEC4", std::vector<std::uint16_t>(16, 0));
    // Four weights of 0.5 for each corner add up to 2, so a loader has to normalise them to 0.25.
    const int weights = file.AddFloats("VEC4", std::vector<float>(16, 0.5f));
    for (Json& primitive : document["meshes"][0]["primitives"])
        primitive["attributes"].update({{"JOINTS_0", joints}, {"WEIGHTS_0", weights}});
    const int bindPose = file.AddFloats("MAT4", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 0, 0, 1});
    document["skins"] = Json::array({{{"joints", {2}}, {"inverseBindMatrices", bindPose}}});

    // The five accessors so far took views 0 to 4, so the picture gets view 5. It has no accessor,
    // and later views are therefore one number ahead of their accessors.
    const int picture = file.AddBufferView(SamplePng());
    document["images"] = Json::array({{{"bufferView", picture}, {"mimeType", "image/png"}}});
    document["textures"] = ParseJson(R"([{"source": 0}])");
    // Merging keeps the name that the mesh gave this material.
    document["materials"][0].update(ParseJson(R"({
        "pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 1, 0.5], "baseColorTexture": {"index": 0}},
        "alphaMode": "BLEND", "doubleSided": true, "emissiveFactor": [1, 0, 0],
        "extras": {"shader": "Glass", "values": {"_Smoothness": 0.75}, "keywords": ["_REFLECTIONS"]}})"));

    const int times = file.AddFloats("SCALAR", {0, 2});
    // Both tracks share the keys at 0 and 2 seconds. The bone moves from the origin to (4, 2, 0)
    // while it makes a quarter turn about z.
    const int positions = file.AddFloats("VEC3", {0, 0, 0, 4, 2, 0});
    const int rotations = file.AddFloats("VEC4", {0, 0, 0, 1, 0, 0, 0.70710678f, 0.70710678f});
    document["animations"] = ParseJson(R"([{"name": "Sway", "extras": {"loop": true}, "channels": [
        {"sampler": 0, "target": {"node": 2, "path": "translation"}},
        {"sampler": 1, "target": {"node": 2, "path": "rotation"}}]}])");
    document["animations"][0]["samplers"] =
        Json::array({{{"input", times}, {"output", positions}}, {{"input", times}, {"output", rotations}}});
    return file;
}

} // namespace Quarro::Testing
