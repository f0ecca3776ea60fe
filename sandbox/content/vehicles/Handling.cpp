/*
 * Writes the figures of a handling into numbered columns, "Data1" to "Data36", each value as text.
 */
#include "sandbox/content/vehicles/Handling.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quarro::Sandbox {

// The columns take the centre of mass as x, z, y, so the aeroplane's 1.62 forwards goes to
// "Data6". Droop is negated.
Json Handling::ToRow(std::string_view name) const
{
    constexpr int ColumnCount = 36;
    Json row;
    const auto set = [&](int column, auto value) { row[fmt::format("Data{}", column)] = fmt::format("{}", value); };
    // Runs first, so that columns without a figure hold "0".
    for (int column = 1; column <= ColumnCount; ++column)
        set(column, 0);

    set(1, name);
    set(2, Mass);
    set(5, CenterOfMass.x);
    set(6, CenterOfMass.z);
    set(7, CenterOfMass.y);
    set(9, Traction);
    set(11, TractionBias);
    set(12, Gears);
    set(13, TopSpeed);
    set(14, Acceleration);
    set(16, Drive);
    set(18, Braking);
    set(19, BrakeBias);
    set(21, SteeringLock);
    set(22, SpringForce);
    set(23, SpringDamping);
    set(25, Bump);
    set(26, -Droop);
    set(27, SpringBias);
    return row;
}

} // namespace Quarro::Sandbox
