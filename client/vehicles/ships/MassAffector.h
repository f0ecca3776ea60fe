#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

namespace Brinecraft::Common::CoM {

/// A load on a ship, such as cargo: a component on its object or below it.
class IMassAffector {
public:
    virtual std::string GetName() const = 0;
    /// In kilograms.
    virtual float GetMass() const = 0;
    /// In the world.
    virtual Quarro::Vec3 GetPosition() const = 0;

protected:
    ~IMassAffector() = default;
};

/// A fixed mass at its object's place.
class MassAffector final : public Quarro::Component, public IMassAffector {
public:
    float mass = 0.0f;

    std::string GetName() const override { return Object().Name(); }
    float GetMass() const override { return mass; }
    Quarro::Vec3 GetPosition() const override { return Object().Position(); }
};

} // namespace Brinecraft::Common::CoM
