/*
 * Supplies the ordered list of steps that the loader awaits one by one, and defines the three that
 * are local to it. A step that throws ends loading, since the loader goes no further.
 */
#include "client/core/loading/LoadingSteps.h"

#include "client/audio/AudioManager.h"
#include "client/core/Config.h"
#include "client/players/animations/Animations.h"
#include "client/players/items/ItemsData.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/handling/Handlings.h"
#include "client/world/World.h"
#include "client/world/definitions/DefinitionDatabase.h"
#include "client/world/objects/Placements.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"

#include <filesystem>

namespace Quarro {
namespace {

Task<void> DeleteOldPhotos()
{
    // A folder that does not exist is no error for `remove_all`; other file system errors throw
    // and so stop loading.
    std::filesystem::remove_all(Config::WebViewPath() / "photo");
    co_return;
}

/// The definitions, and then the placements that name them.
Task<void> LoadItemInfo()
{
    const std::shared_ptr<JsonAsset> main = co_await Assets::Require<JsonAsset>("Assets/Data/Main.json");
    co_await Definitions::DefinitionDatabase::Load(main->Root());

    // All the tasks are created before the first is awaited. They are then awaited in the
    // document's order, and the first failure leaves the loop.
    std::vector<Task<void>> files;
    for (const Fields& name : main->Root().At("placements").Elements())
        files.push_back(Placements::LoadFile(name.As<std::string>()));
    for (Task<void>& file : files)
        co_await std::move(file);
}

Task<void> LoadRoads()
{
    return World::RoadGraph().Load();
}

} // namespace

std::vector<LoadingStep> LoadingSteps()
{
    return {
        DeleteOldPhotos,
        Animations::Load,
        LoadItemInfo,
        Items::ItemsData::Load,
        Vehicles::Handlings::Load,
        Vehicles::VehicleManager::Load,
        AudioManager::LoadSounds,
        LoadRoads,
    };
}

} // namespace Quarro
