#pragma once

#include "client/core/helpers/MapGrid.h"
#include "engine/scene/Component.h"

namespace Quarro {

/// Starts the tools that the command line asked for, in development mode only. Add it after the UI layer.
class DeveloperTools final : public Component {
public:
    void OnCreate() override;

private:
    void ShowRenderStats();
    Routine RenderMapOnceSpawned(MapGrid grid);
};

} // namespace Quarro
