#pragma once

#include "engine/base/Math.h"

#include <string_view>
#include <vector>

namespace Quarro {
class SceneObject;
}

namespace Quarro::Vehicles {

class WheelPhysics;

/// Finds the parts of a model that are known by name, and keeps count of those that it lacks.
class NamedParts {
public:
    explicit NamedParts(SceneObject& vehicle) : m_Vehicle(vehicle) {}

    /// The last active object of that name, or null.
    SceneObject* Find(std::string_view name) const;
    /// The first active object of that name, or null.
    SceneObject* FindFirst(std::string_view name) const;
    /// The same for one that ought to be there.
    SceneObject* Require(std::string_view name);
    /// The same, but of several it takes the first.
    SceneObject* RequireFirst(std::string_view name);
    /// The physics wheel of that name. Failing that, the one that lies furthest `towards`, in the vehicle's own axes;
    /// null when there are no wheels.
    WheelPhysics* RequireWheel(std::string_view name, const Vec3& towards);

    /// For a lack that is not of a name. The text must outlive this.
    void NoteMissing(std::string_view what) { m_Missing.push_back(what); }
    bool LacksAny() const { return !m_Missing.empty(); }
    /// One warning for all that were required in vain.
    void WarnOfMissing() const;

private:
    SceneObject& m_Vehicle;
    std::vector<std::string_view> m_Missing;
};

} // namespace Quarro::Vehicles
