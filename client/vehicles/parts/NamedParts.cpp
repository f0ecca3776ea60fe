/*
 * Searches a vehicle's tree for parts by name and gathers the names that were not found, so that
 * they can be reported together at the end.
 */
#include "client/vehicles/parts/NamedParts.h"

#include "client/vehicles/wheeled/WheelPhysics.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

#include <fmt/ranges.h>

namespace Quarro::Vehicles {

SceneObject* NamedParts::Find(std::string_view name) const
{
    SceneObject* found = nullptr;
    const auto keepIfNamed = [&](SceneObject& object) {
        // Overwritten by each later match, which is how the last one wins.
        if (object.Name() == name)
            found = &object;
    };
    m_Vehicle.ForEachInTree(keepIfNamed, Inactive::Skip);
    return found;
}

SceneObject* NamedParts::FindFirst(std::string_view name) const
{
    return m_Vehicle.FindInTree(name, Inactive::Skip);
}

SceneObject* NamedParts::Require(std::string_view name)
{
    SceneObject* part = Find(name);
    if (!part)
        m_Missing.push_back(name);
    return part;
}

SceneObject* NamedParts::RequireFirst(std::string_view name)
{
    // Require runs for its record of a missing name; the object itself then comes from FindFirst.
    return Require(name) ? FindFirst(name) : nullptr;
}

WheelPhysics* NamedParts::RequireWheel(std::string_view name, const Vec3& towards)
{
    const std::vector<WheelPhysics*> wheels = m_Vehicle.GetComponentsInTree<WheelPhysics>();
    const auto named = std::find_if(wheels.rbegin(), wheels.rend(),
                                    [&](const WheelPhysics* wheel) { return wheel->Object().Name() == name; });
    if (named != wheels.rend())
        return *named;

    // The name is noted even though another wheel may stand in for it.
    m_Missing.push_back(name);
    const auto reach = [&](const WheelPhysics* wheel) {
        // For a `towards` of (1, 0, -1), a wheel at (0.8, 0.3, -1.2) scores 2.0 and one at (-0.8,
        // 0.3, -1.2) scores 0.4, so the first is taken.
        return glm::dot(m_Vehicle.InverseTransformPoint(wheel->Center()), towards);
    };
    return wheels.empty() ? nullptr : std::ranges::max(wheels, {}, reach);
}

void NamedParts::WarnOfMissing() const
{
    if (!m_Missing.empty())
        Log::Warning("The vehicle model {} lacks {}", m_Vehicle.Name(), fmt::join(m_Missing, ", "));
}

} // namespace Quarro::Vehicles
