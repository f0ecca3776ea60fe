/*
 * Fills the test content with tuning parts, paint jobs and license plates, reads the mod
 * definitions out of that same content and then registers the RPC handlers, so that a test can
 * send a custom RPC and look up the material it changed.
 */
#include "tests/client/vehicles/WorkshopFixture.h"

#include "client/vehicles/looks/CustomVehicleRPCs.h"
#include "client/world/definitions/VehicleModsDefinition.h"
#include "engine/assets/JsonAsset.h"
#include "sandbox/content/kit/ContentSet.h"
#include "sandbox/content/vehicles/Tuning.h"

namespace Quarro::Testing {

WorkshopFixture::WorkshopFixture()
{
    Sandbox::ContentSet content;
    Sandbox::AddTuningParts(content);
    Sandbox::AddPaintJobs(content);
    Sandbox::AddLicensePlates(content);
    const auto assets = content.Assets();
    for (const auto& [address, bytes] : assets)
        m_Content.Add(address, bytes);

    const JsonAsset definitions(assets.at("Assets/Data/Definitions/Sandbox.json"));
    for (const Fields& entry : definitions.Root().List("mods")) {
        auto part = std::make_unique<Definitions::VehicleModsDefinition>();
        part->Parse(entry);
        Definitions::DefinitionDatabase::Add(entry.Get<int>("id"), std::move(part));
    }

    Vehicles::CustomVehicleRPCs::OnRegistrationRPCs();
}

std::shared_ptr<Material> WorkshopFixture::MaterialOf(const BaseVehicle& vehicle, Data::VisualComponentType type)
{
    const auto& visuals = vehicle.ModelData().Visuals;
    // The vehicle must have a slot with this role, since the result of the search is dereferenced
    // at once; a slot without materials makes at(0) throw.
    return std::ranges::find(visuals, type, &Data::VisualComponentData::Type)->Materials.at(0).SharedMaterial();
}

} // namespace Quarro::Testing
