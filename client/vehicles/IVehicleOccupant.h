#pragma once

#include "engine/base/Event.h"

#include <cstdint>
#include <functional>

namespace Quarro {
class Entity;
}

namespace Quarro::Vehicles {

namespace Controllers {
class BaseVehicle;
}

/// What a vehicle asks of whoever takes its seats: the players, who live above the vehicles. Main thread only.
class IVehicleOccupant {
public:
    /// Whether this client controls it.
    virtual bool IsLocal() const = 0;

    /// The vehicle that it has taken a seat in, or null.
    virtual Controllers::BaseVehicle* Vehicle() const = 0;
    /// 0 is the driver's, and also what an occupant without a seat gives.
    virtual std::uint8_t DriveSeatIndex() const = 0;
    virtual bool IsPassenger() const = 0;

    /// Gets out, or with `immediate` is put out at once.
    virtual void RemoveFromVehicle(bool immediate) = 0;

    /// The same occupant as the world sees it, by which a vehicle holds it.
    virtual Entity& AsEntity() = 0;
    /// Runs `handler` when its character goes, by destruction or deactivation, while the model is still there.
    virtual Subscription SubscribeCharacterDestroyed(std::function<void()> handler) = 0;

protected:
    ~IVehicleOccupant() = default;
};

} // namespace Quarro::Vehicles
