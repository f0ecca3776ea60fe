/*
 * Builds engine materials from the file's glTF ones, or fetches another asset when a material's
 * extras give an address. `MaterialAt` is the way in and fills its cache on first use;
 * `ReadMaterial` then takes colour, surface and emission from the parsed model and applies the
 * extras last, so that what they set stands. Textures are decoded on demand and cached by image
 * index, so materials that show one picture share it.
 */
#include "engine/assets/gltf/MaterialReader.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/assets/gltf/GltfFile.h"

#include <glm/gtc/color_space.hpp>

#include <algorithm>

namespace Quarro {
namespace {

float ToShare(double value)
{
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

/// From three or four linear channels to sRGB.
Vec4 ToColor(const std::vector<double>& channels)
{
    // Missing channels keep these values, so an RGB colour is opaque. The conversion leaves alpha
    // alone: 0.5 grey becomes about 0.735, while an alpha of 0.5 stays.
    Vec4 linear(0.0f, 0.0f, 0.0f, 1.0f);
    for (std::size_t channel = 0; channel < std::min<std::size_t>(channels.size(), 4); ++channel)
        linear[static_cast<int>(channel)] = ToShare(channels[channel]);
    return glm::convertLinearToSRGB(linear);
}

} // namespace

std::shared_ptr<Material> MaterialReader::MaterialAt(int index)
{
    // A reference into a map stays valid as the map grows. If reading throws, the entry stays null
    // and the next call tries again.
    std::shared_ptr<Material>& material = m_Materials[index];
    if (!material)
        material = index == DefaultMaterial ? std::make_shared<Material>() : ReadMaterial(index);
    return material;
}

std::shared_ptr<Material> MaterialReader::ReadMaterial(int index)
{
    const tinygltf::Material& source = GltfFile::At(m_File.Model().materials, index, "material");
    const Fields extras = m_File.Extras("materials", index);
    if (extras.Has("address"))
        return m_Source.Dependency<Material>(extras.Get<std::string>("address"));

    auto material = std::make_shared<Material>();
    material->Name = source.name;
    ReadSurface(source, *material);
    ReadEmission(source, *material);
    material->Read(extras, m_Source);
    return material;
}

void MaterialReader::ReadSurface(const tinygltf::Material& source, Material& material)
{
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    material.SetVector(MaterialNames::Color, ToColor(surface.baseColorFactor));
    // glTF roughness runs the other way: 0.3 gives a smoothness of 0.7.
    material.SetFloat(MaterialNames::Smoothness, 1.0f - ToShare(surface.roughnessFactor));
    if (surface.baseColorTexture.index >= 0)
        material.SetMainTexture(TextureAt(surface.baseColorTexture.index));
    if (source.doubleSided)
        material.SetFloat(MaterialNames::Cull, 0.0f);

    // An opaque material matches neither case and keeps the blend it was made with.
    if (source.alphaMode == "BLEND") {
        material.SetBlend(BlendMode::Alpha);
    } else if (source.alphaMode == "MASK") {
        material.SetBlend(BlendMode::Cutout);
        material.SetFloat(MaterialNames::Cutoff, ToShare(source.alphaCutoff));
    }
}

void MaterialReader::ReadEmission(const tinygltf::Material& source, Material& material)
{
    const Vec4 color = ToColor(source.emissiveFactor);
    material.SetVector(MaterialNames::EmissionColor, color);
    // glTF multiplies the emissive picture by this factor, so black means no light even with a
    // picture.
    material.SetKeyword(MaterialNames::EmissionKeyword, Vec3(color) != Vec3(0.0f));
    if (source.emissiveTexture.index >= 0)
        material.SetTexture(MaterialNames::EmissionMap, TextureAt(source.emissiveTexture.index));
}

std::shared_ptr<Texture> MaterialReader::TextureAt(int index)
{
    const tinygltf::Texture& source = GltfFile::At(m_File.Model().textures, index, "texture");
    // An index of -1, for no image, is rejected by `ImageBytes` below.
    std::shared_ptr<Texture>& texture = m_Textures[source.source];
    if (texture)
        return texture;

    texture = Texture::Decode(m_File.ImageBytes(source.source));
    texture->Name = source.name;
    if (source.sampler >= 0) {
        const tinygltf::Sampler& sampler = GltfFile::At(m_File.Model().samplers, source.sampler, "sampler");
        if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE)
            texture->Wrap = TextureWrap::Clamp;
        if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST)
            texture->Filter = TextureFilter::Nearest;
    }
    return texture;
}

} // namespace Quarro
