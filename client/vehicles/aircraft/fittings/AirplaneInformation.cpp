/*
 * Gathers the instrument readings from the object's position, the ground below it, the engines and
 * the aerodynamics. The readings are refreshed on each fixed step, and the getters return the
 * stored values in between.
 */
#include "client/vehicles/aircraft/fittings/AirplaneInformation.h"

#include "client/vehicles/Surroundings.h"
#include "client/vehicles/aircraft/airplane/AirplaneAerodynamics.h"
#include "client/vehicles/aircraft/airplane/AirplaneController.h"
#include "client/vehicles/aircraft/airplane/AirplaneEngine.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Skyvane {

void AirplaneInformation::OnStart()
{
    // Looks on this object alone, so without a controller beside it the readings stay at 0.
    m_Controller = Object().GetComponent<AirplaneController>();
}

void AirplaneInformation::OnFixedUpdate()
{
    if (m_Controller)
        UpdateInformation();
}

void AirplaneInformation::UpdateInformation()
{
    // Sea level is taken as y = 0; a height of 100 m reads about 328 feet.
    m_MeanSeaLevel = Object().Position().y * metersToFeet;
    if (const auto ground = Vehicles::FindSurfaceBelow(Object()))
        m_AboveGroundLevel = ground->Distance * metersToFeet;
    m_AverageRPM = CalculateAvgRPM();
    if (const AirplaneAerodynamics* aero = m_Controller->Aero()) {
        m_MilesPerHour = aero->MPH();
        m_Knots = aero->Knots();
    }
}

float AirplaneInformation::CalculateAvgRPM() const
{
    const auto& engines = m_Controller->engines;
    float sum = 0.0f;
    for (const Handle<AirplaneEngine>& engine : engines)
        sum += engine->RPM();
    // Two engines at 1000 and 2000 RPM give 1500. Without engines the mean is 0 instead of a
    // division by zero.
    return engines.empty() ? 0.0f : sum / static_cast<float>(engines.size());
}

} // namespace Quarro::Skyvane
