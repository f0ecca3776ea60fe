/*
 * Loads the animation ids and the walk styles, and answers lookups by clip name. The id table is
 * published only after every value in it has been read as an integer, so a lookup made earlier
 * gets 0, just as an unknown name does.
 */
#include "client/players/animations/Animations.h"

#include "client/players/rig/PedModelData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"

#include <algorithm>
#include <array>

namespace Quarro {

Animations::Animations()
{
    Data::PedModelData::RegisterReader();
}

Task<void> Animations::Load()
{
    const auto ids = co_await Assets::Require<JsonAsset>("Assets/Data/Animation IDs.json");
    // A bad id should fail the load, not every sync record that reports it.
    for (const auto& [name, id] : ids->Root().Members())
        static_cast<void>(id.As<int>());
    Get().m_IDs = ids;
    co_await WalkStyles().Load();
}

int Animations::GetID(std::string_view name)
{
    const auto& ids = Get().m_IDs;
    return ids ? ids->Root().Get(name, 0) : 0;
}

AnimationFlags Animations::Params(std::string_view name)
{
    // Names are matched exactly; any other clip gets no flags.
    constexpr std::array<std::string_view, 3> UpperBody = {"ped/idle_chat", "carry/crry_prtial", "ghands/gsign3lh"};
    return std::ranges::count(UpperBody, name) > 0 ? AnimationFlags::UpperBody : AnimationFlags::None;
}

} // namespace Quarro
