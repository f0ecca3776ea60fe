/*
 * Copies a stored tree of nodes and components into the scene. Both `Instantiate` overloads let
 * `BuildInactive` create the objects and add the components, and switch the root on last.
 */
#include "engine/assets/Template.h"

#include "engine/assets/gltf/TemplateReader.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {

// Needs at least one node, as the maximum of an empty list is dereferenced. It reads `m_Nodes`,
// since the parameter has been moved from.
Template::Template(std::vector<Node> nodes, std::vector<NodeComponent> components)
    : m_Nodes(std::move(nodes)),
      m_Components(std::move(components)),
      m_IndexCount(std::ranges::max_element(m_Nodes, {}, &Node::Index)->Index + 1)
{}

std::shared_ptr<Template> Template::Load(AssetSource& source)
{
    return std::make_shared<Template>(TemplateReader(source).Read());
}

bool Template::HasChild(std::string_view name) const
{
    return std::ranges::any_of(
        m_Nodes, [&](const Node& node) { return node.Parent == m_Nodes.front().Index && node.Name == name; });
}

SceneObject& Template::Instantiate(SceneObject* parent) const
{
    SceneObject& root = BuildInactive(parent);
    root.SetActive(m_Nodes.front().Active);
    return root;
}

SceneObject& Template::Instantiate(const Vec3& position, const Quat& rotation, SceneObject* parent) const
{
    SceneObject& root = BuildInactive(parent);
    // The pose is set while the root is still inactive, so activation happens at the final place.
    root.SetPose(position, rotation);
    root.SetActive(m_Nodes.front().Active);
    return root;
}

SceneObject& Template::BuildInactive(SceneObject* parent) const
{
    // Slots go by file index, which may have gaps: nodes 2 and 5 need six slots, and four stay
    // null.
    std::vector<SceneObject*> objects(static_cast<std::size_t>(m_IndexCount));
    const TemplateNodes nodes(objects);
    for (const Node& node : m_Nodes) {
        const bool isRoot = node.Parent < 0;
        SceneObject& object = SceneObject::Create(node.Name, isRoot ? parent : &nodes[node.Parent]);
        object.SetActive(node.Active && !isRoot);
        object.SetLayer(node.OnLayer);
        object.SetLocalPose(node.Position, node.Rotation);
        object.SetLocalScale(node.Scale);
        objects[static_cast<std::size_t>(node.Index)] = &object;
    }
    // Components come after all the objects, so one may refer to a node later in the list.
    for (const NodeComponent& component : m_Components)
        Guarded([&] { component.Add(nodes[component.Node], nodes); });
    return nodes[m_Nodes.front().Index];
}

} // namespace Quarro
