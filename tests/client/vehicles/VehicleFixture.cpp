/*
 * Sets up the world for the vehicle tests: a ground, the update systems, and a fleet whose
 * definitions, handlings and sounds are loaded from generated files. Creating a vehicle only
 * requests it, and a separate wait returns it once it is in the pool and no longer frozen. Models
 * can also be swapped for copies that lack one node.
 */
#include "tests/client/vehicles/VehicleFixture.h"

#include "client/vehicles/VehicleUpdateSystem.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysicsSystem.h"
#include "engine/assets/JsonAsset.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/vehicles/PartSounds.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {
namespace {

// Built on first use and then kept for the whole process, so later tests reuse the bytes. Callers
// that change them need a copy.
const std::map<std::string, Sandbox::FileBytes>& FleetAssets()
{
    static const std::map<std::string, Sandbox::FileBytes> assets = [] {
        Sandbox::ContentSet content;
        Sandbox::AddFleet(content);
        Sandbox::AddPartSounds(content);
        return content.Assets();
    }();
    return assets;
}

} // namespace

VehicleFixture::VehicleFixture() : m_Ground(AddMeshGround({}, 6000.0f, 60))
{
    SceneObject& systems = SceneObject::Create("Systems");
    systems.AddComponent<Vehicles::WheeledVehiclePhysicsSystem>();
    systems.AddComponent<Vehicles::VehicleUpdateSystem>();
    if (!Network::NetworkClient::Find())
        systems.AddComponent<Network::NetworkClient>();
    Vehicles::VehicleManager::Initialize();
    AddFleet();
}

void VehicleFixture::AddFleet()
{
    // The files have to be in place before the loads below ask for them.
    for (const auto& [address, bytes] : FleetAssets())
        m_Content.Add(address, bytes);

    // Declared before the scope that runs the loads, so it outlives the routine that was given its
    // root.
    const JsonAsset main(R"({"definitions": ["Sandbox"]})");
    RoutineScope loading;
    loading.Start(Definitions::DefinitionDatabase::Load(main.Root()));
    loading.Start(Vehicles::Handlings::Load());
    loading.Start(Vehicles::VehicleManager::LoadSounds());
    EXPECT_TRUE(RunUntil([&] { return loading.IsIdle(); }));
}

// Returns the ID at once, possibly before the pool holds the vehicle. The origin is raised by its
// height above the ground, so the caller gives the point to stand on.
std::uint16_t VehicleFixture::Create(const Sandbox::FleetVehicle& model, Vec3 ground, float yaw)
{
    Pools::Vehicles().Create({.ID = ++m_LastId,
                              .Model = model.Id,
                              .Position = ground + Axis::Up * model.OriginHeight,
                              .Rotation = Math::AngleAxis(yaw, Axis::Up)});
    return m_LastId;
}

VehicleFixture::BaseVehicle& VehicleFixture::WaitUntilPlaced(std::uint16_t id)
{
    // Throws because a reference has to be returned and there would be nothing to refer to.
    if (!RunUntil([&] { return Pools::Vehicles().Get(id) && !Pools::Vehicles().Get(id)->IsFreezed(); }))
        throw std::runtime_error("The vehicle was never placed");
    return *Pools::Vehicles().Get(id);
}

void VehicleFixture::TakeWheel(BaseVehicle& vehicle)
{
    // A vehicle without an engine interface skips this step and just takes input.
    if (auto* engine = dynamic_cast<Vehicles::IEngine*>(&vehicle))
        engine->SetEngineState(true);
    vehicle.SetUseInput(true);
}

void VehicleFixture::RemodelWithout(const Sandbox::FleetVehicle& model, std::string_view node)
{
    auto* definition = Definitions::DefinitionDatabase::Get(model.Id);
    // The first path seen for a model is kept, since the definition is overwritten below. A second
    // call for the same model so starts from the full file again and removes one node, not two.
    const std::string& original = m_FleetModels.try_emplace(model.Id, definition->PrefabAssetPath).first->second;
    std::string bytes = FleetAssets().at(original);
    // Of the same length, so that the file's chunks keep their sizes.
    const std::string named = fmt::format(R"("name":"{}")", node);
    // Renaming hides the node: "engine" becomes "~ngine". The closing quote is part of the search,
    // so "rudder" does not also hit "rudder2".
    std::string renamed = named;
    renamed[std::string_view(R"("name":")").size()] = '~';
    int count = 0;
    // The search resumes at the same place, because the replaced text no longer matches.
    for (std::size_t at = bytes.find(named); at != std::string::npos; at = bytes.find(named, at), ++count)
        bytes.replace(at, named.size(), renamed);
    // A misspelt node would otherwise leave the model whole and the test would check nothing.
    if (count == 0)
        throw std::invalid_argument(fmt::format("{} has no node {}", model.Name, node));

    const std::string address = fmt::format("Without {}/{}", node, original);
    m_Content.Add(address, bytes);
    definition->PrefabAssetPath = address;
}

} // namespace Quarro::Testing
