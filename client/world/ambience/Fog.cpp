/*
 * Writes the environment's fog afresh on each update, choosing between the underwater and the
 * open-air settings.
 */
#include "client/world/ambience/Fog.h"

#include "client/core/pools/PlayerPool.h"
#include "client/core/pools/Pools.h"
#include "client/interface/camera/MainCamera.h"
#include "client/world/ILocalPlayer.h"
#include "client/world/water/SurfaceWaterDataProvider.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Quarro {

namespace {

/// Metres.
constexpr float UnderwaterDistance = 250.0f;

bool IsCameraUnderWater()
{
    auto* const water = Brinecraft::Keelworks::WaterData::SurfaceWaterDataProvider::Find();
    // A camera that dips below the surface while the player is dry does not count. Without pools
    // there is no player to ask, and the water test alone decides.
    const bool isPlayerDry = Pools::Find() && !Pools::Players().Local().IsInWater();
    return water && !isPlayerDry && water->PointInWater(MainCamera::Get().Object().Position());
}

} // namespace

void Fog::OnUpdate()
{
    if (IsCameraUnderWater()) {
        Environment::Get().Fog = {.Enabled = true, .Tint = UnderwaterColor, .Start = 0.0f, .End = UnderwaterDistance};
        return;
    }
    // With a draw distance of 300 an end at 500 becomes 300, and the lower value stays in the
    // field until something sets it again.
    EndDistance = std::min(EndDistance, Settings::Current().DrawDistance);
    Environment::Get().Fog = {.Enabled = true, .Tint = Color, .Start = StartDistance, .End = EndDistance};
}

} // namespace Quarro
