#pragma once

#include "client/players/animations/AnimationFlags.h"
#include "client/world/clips/WalkStyles.h"
#include "engine/async/Task.h"
#include "engine/base/Service.h"

#include <memory>
#include <string_view>

namespace Quarro {

class JsonAsset;

/// What the game knows about characters' clips. Make it after the asset store and before the definitions, which
/// point into its walk styles. It also teaches templates the data that ped models carry.
class Animations : public Service<Animations> {
public:
    Animations();

    /// The loading step: reads the animation ids, then the walk styles. Fails when either file does.
    static Task<void> Load();

    /// The number by which sync records report a scripted animation; 0 for a name without one.
    static int GetID(std::string_view name);
    /// How a scripted animation is played.
    static AnimationFlags Params(std::string_view name);
    static Quarro::WalkStyles& WalkStyles() { return Get().m_WalkStyles; }

private:
    Quarro::WalkStyles m_WalkStyles;
    std::shared_ptr<const JsonAsset> m_IDs;
};

} // namespace Quarro
