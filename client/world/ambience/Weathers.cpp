/*
 * Puts a wind zone and the fog on its own object, then sets the fog's distances on every update.
 */
#include "client/world/ambience/Weathers.h"

#include "client/core/settings/Settings.h"
#include "client/world/ambience/Fog.h"
#include "engine/render/WindZone.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

constexpr WindZone::Strength Breeze{.Main = 0.3f, .PulseMagnitude = 0.2f, .Turbulence = 0.2f};
constexpr float ClearShareOfView = 1.0f / 3.0f;

} // namespace

void Weathers::OnCreate()
{
    Object().AddComponent<WindZone>(Breeze);
    m_Fog = &Object().AddComponent<Fog>();
}

void Weathers::OnUpdate()
{
    m_Fog->EndDistance = Settings::Current().DrawDistance;
    // A draw distance of 300 starts the fog at 100 and ends it at 300.
    m_Fog->StartDistance = m_Fog->EndDistance * ClearShareOfView;
}

} // namespace Quarro
