/*
 * Reads the launch options once and starts the render statistics, the map rendering or both,
 * provided that development mode is on. The statistics begin at once, while the map waits in a
 * routine until the local player stands unfrozen in the world.
 */
#include "client/world/developer/DeveloperTools.h"

#include "client/core/Config.h"
#include "client/core/page/WebViewSystem.h"
#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/core/settings/Settings.h"
#include "client/interface/developer/RenderStats.h"
#include "client/world/Entity.h"
#include "client/world/ILocalPlayer.h"
#include "client/world/developer/MapRendering.h"
#include "engine/async/Wait.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {
namespace {

bool HasPlayerSpawned()
{
    // This is polled from early on, when the pools may not exist yet.
    if (!Pools::Find())
        return false;
    const ILocalPlayer* const player = Pools::Players().FindLocal();
    const Entity* const entity = Pools::Players().FindLocalEntity();
    return player && player->IsCharacterStarted() && !entity->IsFreezed();
}

} // namespace

void DeveloperTools::OnCreate()
{
    const LaunchOptions& launch = Config::Launch();
    if (!launch.RenderStats && !launch.RenderMap)
        return;
    if (!Settings::Current().UseDevelopmentMode) {
        Log::Warning("--render-stats and --render-map work in development mode only");
        return;
    }

    if (launch.RenderStats)
        ShowRenderStats();
    if (launch.RenderMap)
        Start(RenderMapOnceSpawned(MapGrid(launch.RenderMap->Metres, launch.RenderMap->Pixels)));
}

void DeveloperTools::ShowRenderStats()
{
    const Handle<RenderStats> stats = &Object().AddComponent<RenderStats>();
    // The handler outlives this method, so it keeps its own copy of the handle. It only raises a
    // flag on the component.
    WebViewSystem::RegisterChatCommandEvent("/materials", [stats](const auto& /*words*/) { stats->Print = true; });
}

// The grid is taken by value because the routine runs on after OnCreate has returned and its
// temporary is gone.
Routine DeveloperTools::RenderMapOnceSpawned(MapGrid grid)
{
    co_await Wait::Until(HasPlayerSpawned);
    Object().AddComponent<MapRendering>(grid);
}

} // namespace Quarro
