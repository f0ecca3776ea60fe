/*
 * Adds up the axes of all ship providers from zero on each call and passes the sums through the
 * clamping setters, so an axis returns to 0 once no provider moves it.
 */
#include "client/vehicles/ships/input/ShipInputHandler.h"

#include "client/vehicles/ships/input/ShipInputProvider.h"

namespace Brinecraft::Keelworks::ShipController {

void ShipInputHandler::Update()
{
    ShipInputStates sum;
    for (const Common::Input::InputProvider* instance : Common::Input::InputProvider::Instances()) {
        const auto* provider = dynamic_cast<const ShipInputProvider*>(instance);
        if (!provider)
            continue;
        sum.steering += provider->Steering();
        sum.throttle += provider->Throttle();
        sum.sternThruster += provider->SternThruster();
        sum.bowThruster += provider->BowThruster();
        sum.submarineDepth += provider->SubmarineDepth();
        // Requests go straight into the kept states, so one made for a single frame is not lost
        // when the next call finds no provider asking.
        states.engineStartStop |= provider->EngineStartStop();
        states.anchor |= provider->Anchor();
    }

    // Clamping waits for the whole sum: 1 and -1 cancel to 0, while 1 and 1 give 2 and end as 1.
    SetSteering(sum.steering);
    SetThrottle(sum.throttle);
    SetSternThruster(sum.sternThruster);
    SetBowThruster(sum.bowThruster);
    SetSubmarineDepth(sum.submarineDepth);
}

} // namespace Brinecraft::Keelworks::ShipController
