/*
 * Answers a component reader's questions about its own node, and about indices in its fields, by
 * passing them to the template reader.
 */
#include "engine/assets/ComponentSource.h"

#include "engine/assets/Material.h"
#include "engine/assets/gltf/TemplateReader.h"

namespace Quarro {

std::shared_ptr<Mesh> ComponentSource::OwnMesh() const
{
    return m_Reader.MeshOfNode(m_Node);
}

std::vector<std::shared_ptr<Material>> ComponentSource::OwnMaterials() const
{
    return m_Reader.MaterialsOfNode(m_Node);
}

std::shared_ptr<const Skin> ComponentSource::OwnSkin() const
{
    return m_Reader.SkinOfNode(m_Node);
}

int ComponentSource::NodeAt(const Fields& index) const
{
    // `TemplateNodes` does not check its index, so a factory has to keep the number returned here,
    // not the raw one from the fields.
    return m_Reader.CheckedNode(index.As<int>());
}

std::shared_ptr<Mesh> ComponentSource::MeshAt(const Fields& index) const
{
    return m_Reader.MeshAt(index.As<int>());
}

std::shared_ptr<Material> ComponentSource::MaterialAt(const Fields& indexOrAddress) const
{
    // Text is an address, loaded as a dependency and shared through the store; otherwise the field
    // must hold an index for the template reader.
    if (indexOrAddress.IsText())
        return Asset().Dependency<Material>(indexOrAddress.As<std::string>());
    return m_Reader.MaterialAt(indexOrAddress.As<int>());
}

AssetSource& ComponentSource::Asset() const
{
    return m_Reader.Source();
}

} // namespace Quarro
