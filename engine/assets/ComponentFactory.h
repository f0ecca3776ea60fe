#pragma once

#include <functional>
#include <span>

namespace Quarro {

class SceneObject;

/// The objects of one copy of a template, by node index. Every index that `ComponentSource` gave is valid.
class TemplateNodes {
public:
    explicit TemplateNodes(std::span<SceneObject* const> objects) : m_Objects(objects) {}

    SceneObject& operator[](int node) const { return *m_Objects[static_cast<std::size_t>(node)]; }

private:
    std::span<SceneObject* const> m_Objects;
};

/// Adds one prepared component to its object in a new copy of a template, on the main thread. All objects of the copy
/// exist and are posed, but are still inactive.
using ComponentFactory = std::function<void(SceneObject& object, const TemplateNodes& nodes)>;

} // namespace Quarro
