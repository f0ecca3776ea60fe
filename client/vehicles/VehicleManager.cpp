/*
 * Loads and holds what vehicles share, and applies the state that the server announced before a
 * vehicle existed. Load and LoadSounds fill the shared assets, and Initialize then makes the body
 * material and subscribes to the game's events. Spawn info gathers by id in m_SpawnInfo until
 * ApplySpawnInfo takes it out for the finished vehicle, or a reset of the game drops it.
 */
#include "client/vehicles/VehicleManager.h"

#include "client/core/Game.h"
#include "client/core/helpers/SoundFade.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/Pools.h"
#include "client/core/pools/VehiclePool.h"
#include "client/network/RPCs.h"
#include "client/vehicles/aircraft/AircraftReaders.h"
#include "client/vehicles/looks/CustomVehicleRPCs.h"
#include "client/vehicles/looks/VehicleLights.h"
#include "client/vehicles/ships/ShipReaders.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "client/world/clips/VehicleAnimationGroup.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"

namespace Quarro::Vehicles {

VehicleManager::VehicleManager()
{
    AddAircraftReaders();
    AddShipReaders();
}

VehicleManager::~VehicleManager() = default;

Task<void> VehicleManager::Load()
{
    co_await LoadAnimationGroups();
    Get().m_LightsOnTexture =
        co_await Assets::Load<Texture>("Assets/Textures/Vehicles/Low Quality/vehicle/vehiclelightson128.tga").Loaded();
}

// A group enters the map only after it has loaded, so FindAnimationGroup gives null for one that
// is still on its way.
Task<void> VehicleManager::LoadAnimationGroups()
{
    for (const char* name : {"null", "bikes", "bikeh", "bikev", "bmx", "mtb", "quad"}) {
        auto group = std::make_unique<VehicleAnimationGroup>();
        co_await group->Load(name);
        Get().m_AnimationGroups.emplace(name, std::move(group));
    }
}

Task<void> VehicleManager::LoadSounds()
{
    // Both clips are requested before either is awaited, so the second request does not wait for
    // the first to finish.
    const auto open = Assets::Load<AudioClip>("Assets/Sounds/Vehicle/Common/DoorOpen.wav");
    const auto close = Assets::Load<AudioClip>("Assets/Sounds/Vehicle/Common/DoorClose.wav");
    Get().m_DoorOpenAudioClip = co_await open.Loaded();
    Get().m_DoorCloseAudioClip = co_await close.Loaded();
}

void VehicleManager::Initialize()
{
    VehicleManager& manager = Get();
    manager.m_BodyPhysicMaterial = std::make_shared<PhysicsMaterial>(PhysicsMaterial{
        .Name = "Vehicle Body",
        .StaticFriction = 0.5f,
        .DynamicFriction = 0.5f,
        .FrictionCombine = CombineMode::Multiply,
        .BounceCombine = CombineMode::Multiply,
    });
    // Ids may be used again after a reset, and info left from before would then be applied to the
    // wrong vehicle.
    manager.m_Subscriptions.push_back(Game::OnReset.Subscribe([&manager] { manager.m_SpawnInfo.clear(); }));
    manager.m_Subscriptions.push_back(Network::RPCs::OnRegistration.Subscribe(CustomVehicleRPCs::OnRegistrationRPCs));
    // The bindings are registered only if the web view system exists by now; one that is created
    // later does not get them from here.
    if (WebViewSystem::Find())
        CustomVehicleRPCs::RegisterBindings();
}

// Gives null for an unknown name. The manager keeps ownership of the group.
const VehicleAnimationGroup* VehicleManager::FindAnimationGroup(std::string_view name)
{
    const auto& groups = Get().m_AnimationGroups;
    const auto group = groups.find(name);
    return group == groups.end() ? nullptr : group->second.get();
}

AudioSource& VehicleManager::CreateAudioSource(SceneObject& object, float minDistance, float maxDistance)
{
    AudioSource& source = SoundFade::AddSource(object, minDistance, maxDistance);
    source.Loop = true;
    source.Volume = 0.0f;
    return source;
}

void VehicleManager::ApplySpawnInfo(int id)
{
    Controllers::BaseVehicle* vehicle = Pools::Vehicles().Get(id);
    // The entry is taken out whether or not the vehicle exists, so it is used at most once. A
    // second call for the same id, or a call for an id without info, changes nothing.
    if (const auto entry = Get().m_SpawnInfo.extract(id); entry && vehicle)
        ApplyParams(*vehicle, entry.mapped(), 0.0f);
}

// The casts find at run time what the vehicle has, and parts that it lacks are passed over. A
// missing plate leaves the present one alone, but the flags have no such unset state: a default
// SpawnInfo switches the engine and lights off, unlocks the doors and shuts the lids.
void VehicleManager::ApplyParams(Controllers::BaseVehicle& vehicle, const CustomFeatures::SpawnInfo& params,
                                 float hingeSpeed)
{
    if (const auto* plated = dynamic_cast<ILicensePlate*>(&vehicle); plated && params.LicensePlate)
        plated->LicensePlate().Set(*params.LicensePlate);
    if (const auto* wheeled = dynamic_cast<Controllers::WheeledVehicle*>(&vehicle))
        wheeled->Lights().SetEnabled(params.Lights);
    vehicle.SetDoorsLocked(params.Doors);
    if (auto* car = dynamic_cast<Controllers::Automobile*>(&vehicle)) {
        car->SetBonnetOpened(params.Bonnet, hingeSpeed);
        car->SetBootOpened(params.Boot, hingeSpeed);
    }
    if (auto* engine = dynamic_cast<IEngine*>(&vehicle))
        engine->SetEngineState(params.Engine);
}

} // namespace Quarro::Vehicles
