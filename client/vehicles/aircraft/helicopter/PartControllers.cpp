/*
 * Turns each propeller whose object exists by rate times share times elapsed time: 600 degrees per
 * second at 0.5 for 0.02 s gives 6 degrees.
 */
#include "client/vehicles/aircraft/helicopter/PartControllers.h"

#include "client/vehicles/aircraft/Turning.h"
#include "engine/async/Time.h"

namespace Quarro::Vehicles {

void PartControllers::RotatePropellers(float speedMultiplier) const
{
    for (const auto& [object, axis, speed] : propellers) {
        if (object)
            TurnAbout(*object, axis, speed * speedMultiplier * Time::Delta());
    }
}

} // namespace Quarro::Vehicles
