/*
 * Switches a list of lights together and remembers their common state. OnStart applies the
 * configured state, and OnUpdate flips it on request.
 */
#include "client/vehicles/aircraft/fittings/AirplaneLightManager.h"

#include "client/vehicles/aircraft/airplane/AirplaneController.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Skyvane {

void AirplaneLightManager::SetLightState(LightState state)
{
    lightState = state;
    for (const Handle<Light>& light : lights) {
        if (light)
            light->SetEnabled(state == LightState::ON);
    }
}

void AirplaneLightManager::OnStart()
{
    m_Controller = Object().GetComponentInParents<AirplaneController>();
    // Brings lights that the model has in another state into line with `lightState`.
    SetLightState(lightState);
}

void AirplaneLightManager::OnUpdate()
{
    // The state flips on each frame in which the request is set.
    if (m_Controller && m_Controller->input.lightToggle)
        SetLightState(lightState == LightState::ON ? LightState::OFF : LightState::ON);
}

} // namespace Quarro::Skyvane
