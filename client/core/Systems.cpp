#include "client/core/Systems.h"

#include "client/audio/voice/AudioPlayback.h"
#include "client/audio/voice/AudioRecord.h"
#include "client/audio/voice/VoiceChat.h"
#include "client/vehicles/VehicleUpdateSystem.h"
#include "client/vehicles/buoyancy/BuoyancySettings.h"
#include "client/vehicles/ships/input/InputSystemShipInputProvider.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysicsSystem.h"
#include "client/world/ambience/Sky.h"
#include "client/world/lights/LightsCulling.h"
#include "client/world/roads/RouteRequests.h"
#include "client/world/water/SurfaceWaterDataProvider.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Systems {

void Create()
{
    SceneObject& systems = SceneObject::Create("Systems");
    systems.AddComponent<Sky>();
    systems.AddComponent<Vehicles::WheeledVehiclePhysicsSystem>();
    systems.AddComponent<Vehicles::VehicleUpdateSystem>();
    systems.AddComponent<Physics::Buoyancy::BuoyancySettings>();
    systems.AddComponent<Brinecraft::Keelworks::WaterData::SurfaceWaterDataProvider>();
    systems.AddComponent<Brinecraft::Keelworks::ShipController::InputSystemShipInputProvider>();
    systems.AddComponent<Global::LightsCulling>();
    systems.AddComponent<Global::Navigation::RouteRequests>();
    systems.AddComponent<AudioPlayback>();
    systems.AddComponent<AudioRecord>();
    systems.AddComponent<VoiceChat>();
}

} // namespace Quarro::Systems
