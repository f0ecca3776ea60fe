/*
 * Swings the rudder's object towards the steered angle at a limited rate.
 */
#include "client/vehicles/ships/Rudder.h"

#include "client/vehicles/ships/AdvancedShipController.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"

namespace Brinecraft::Keelworks::ShipController {

using namespace Quarro;

void Rudder::Update()
{
    if (!rudderTransform)
        return;

    // Steering of 1 aims at -45 degrees, which takes 45 / 20 = 2.25 s from the centre.
    Angle = Math::MoveTowardsAngle(Angle, -_sc->input.Steering() * maxAngle, rotationSpeed * Time::FixedDelta());
    rudderTransform->SetLocalEulerAngles(localRotationAxis * Angle);
}

} // namespace Brinecraft::Keelworks::ShipController
