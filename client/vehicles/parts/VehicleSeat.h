#pragma once

#include "client/vehicles/parts/VehiclePart.h"

#include <cstdint>

namespace Quarro::Vehicles {

class VehicleDoor;

/// Where an occupant's character is put.
class VehicleSeat final : public VehiclePart {
public:
    /// The one that serves it, if any.
    Handle<VehicleDoor> Door;

    using VehiclePart::Setup;

    void Setup(VehiclePartType type, VehiclePartSide side, std::uint8_t index)
    {
        Setup(type, side);
        m_Index = index;
    }

    std::uint8_t Index() const { return m_Index; }
    bool IsDriver() const { return m_Index == 0; }

private:
    std::uint8_t m_Index = 0;
};

} // namespace Quarro::Vehicles
