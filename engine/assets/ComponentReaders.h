#pragma once

#include "engine/assets/ComponentFactory.h"
#include "engine/assets/ComponentSource.h"

#include <optional>
#include <string_view>

namespace Quarro {

/// Reads and checks a component of a template once, on a worker thread, and does the slow work there (such as building
/// a collision tree). It throws when the component is bad, which fails the template.
///
///     ComponentFactory ReadSphere(const ComponentSource& source)
///     {
///         return [radius = source.Get("radius", 0.5f)](SceneObject& object, const TemplateNodes&) {
///             object.AddComponent<SphereCollider>().SetRadius(radius);
///         };
///     }
using ComponentReader = ComponentFactory (*)(const ComponentSource& source);

/// Within a stage, components are added in the order of their nodes, parents first.
enum class ComponentStage {
    /// Stands alone: a renderer, a collider, a light, a body.
    Part,
    /// Refers to components of other nodes or of its own, so it is added after every part.
    Link,
};

/// The readers of template components by "type". A module adds its own when its service is made. Any thread.
namespace ComponentReaders {

/// The type whose reader is called, with no members, for every node that has a mesh, before its listed components.
inline constexpr std::string_view DrawnMesh = "DrawnMesh";

struct Registration {
    ComponentReader Read = nullptr;
    ComponentStage Stage = ComponentStage::Part;
};

/// Adding a type again replaces its reader.
void Add(std::string_view type, ComponentReader reader, ComponentStage stage = ComponentStage::Part);
std::optional<Registration> Find(std::string_view type);

} // namespace ComponentReaders

} // namespace Quarro
