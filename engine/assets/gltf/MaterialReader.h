#pragma once

#include <map>
#include <memory>

namespace tinygltf {
struct Material;
}

namespace Quarro {

class AssetSource;
class GltfFile;
class Material;
class Texture;

/// Reads the materials of one file and their textures, each once.
class MaterialReader {
public:
    /// What glTF gives a primitive that names no material.
    static constexpr int DefaultMaterial = -1;

    MaterialReader(const GltfFile& file, AssetSource& source) : m_File(file), m_Source(source) {}

    std::shared_ptr<Material> MaterialAt(int index);

private:
    std::shared_ptr<Material> ReadMaterial(int index);
    void ReadSurface(const tinygltf::Material& source, Material& material);
    void ReadEmission(const tinygltf::Material& source, Material& material);
    std::shared_ptr<Texture> TextureAt(int index);

    const GltfFile& m_File;
    AssetSource& m_Source;
    std::map<int, std::shared_ptr<Material>> m_Materials;
    /// By image: a picture keeps the sampler of the first texture that shows it.
    std::map<int, std::shared_ptr<Texture>> m_Textures;
};

} // namespace Quarro
