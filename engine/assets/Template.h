#pragma once

#include "engine/assets/ComponentFactory.h"
#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quarro {

class AssetSource;
class SceneObject;

/// A tree of objects and components that can be copied into the scene any number of times.
/// Copies share its meshes and materials and keep them alive by themselves.
class Template {
public:
    struct Node {
        /// Its index in the file, by which components name it.
        int Index = 0;
        /// The index in the file of its parent; -1 for the root.
        int Parent = -1;
        std::string Name;
        Vec3 Position{};
        Quat Rotation{};
        Vec3 Scale{1.0f};
        Layer OnLayer = Layer::Default;
        bool Active = true;
    };

    struct NodeComponent {
        int Node = 0;
        ComponentFactory Add;
    };

    /// Parents come before their children; components are in the order of adding.
    Template(std::vector<Node> nodes, std::vector<NodeComponent> components);

    static std::shared_ptr<Template> Load(AssetSource& source);

    /// The root's name, which a copy also has.
    const std::string& Name() const { return m_Nodes.front().Name; }

    /// Whether the root has a direct child of that name.
    bool HasChild(std::string_view name) const;

    /// Builds a copy under `parent` (or at the top of the scene) with the root's own local pose. The copy stays
    /// inactive until it is whole, so no hook sees half of it. Main thread.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The same at a world pose.
    SceneObject& Instantiate(const Vec3& position, const Quat& rotation, SceneObject* parent = nullptr) const;

private:
    SceneObject& BuildInactive(SceneObject* parent) const;

    std::vector<Node> m_Nodes;
    std::vector<NodeComponent> m_Components;
    int m_IndexCount = 0;
};

} // namespace Quarro
