#pragma once

#include "client/vehicles/parts/VehiclePart.h"

namespace Quarro::Vehicles {

/// A trailer's coupling point: a trigger for a truck's saddle to find.
class Hookup final : public VehiclePart {
public:
    /// Of this trigger and of the saddle's, in metres.
    static constexpr float Reach = 0.5f;

    void OnCreate() override;
};

} // namespace Quarro::Vehicles
