/*
 * Turns the "Anchor" entry of a template into a factory that adds the component to an object.
 * Reading and building are separate: the members are read once, and the factory applies them
 * whenever it is run.
 */
#include "client/vehicles/ships/ShipReaders.h"

#include "client/vehicles/ships/Anchor.h"
#include "engine/assets/ComponentReaders.h"
#include "engine/assets/ComponentSource.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <string_view>

namespace Quarro::Vehicles {
namespace {

using Brinecraft::Keelworks::ShipController::Anchor;

/// What a template leaves out keeps the component's own default.
template <class T>
std::optional<T> Optional(const ComponentSource& source, std::string_view member)
{
    return source.Has(member) ? std::optional(source.Get<T>(member)) : std::nullopt;
}

template <class T>
void Apply(const std::optional<T>& value, T& target)
{
    // Tests for presence and not for the value, so a false or a zero given by the template still
    // replaces the default.
    if (value)
        target = *value;
}

ComponentFactory ReadAnchor(const ComponentSource& source)
{
    const auto dropOnStart = Optional<bool>(source, "dropOnStart");
    const auto forceCoefficient = Optional<float>(source, "forceCoefficient");
    const auto zeroForceRadius = Optional<float>(source, "zeroForceRadius");
    const auto dragForce = Optional<float>(source, "dragForce");
    const auto localAnchorPoint = Optional<Vec3>(source, "localAnchorPoint");
    // Captures copies of the values and not the source, so the factory does not depend on the
    // source's lifetime.
    return [=](SceneObject& object, const TemplateNodes&) {
        Anchor& anchor = object.AddComponent<Anchor>();
        Apply(dropOnStart, anchor.dropOnStart);
        Apply(forceCoefficient, anchor.forceCoefficient);
        Apply(zeroForceRadius, anchor.zeroForceRadius);
        Apply(dragForce, anchor.dragForce);
        Apply(localAnchorPoint, anchor.localAnchorPoint);
    };
}

} // namespace

void AddShipReaders()
{
    ComponentReaders::Add("Anchor", ReadAnchor);
}

} // namespace Quarro::Vehicles
