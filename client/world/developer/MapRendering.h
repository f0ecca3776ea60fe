#pragma once

#include "client/core/helpers/MapGrid.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Quarro {

class RenderTarget;

/// Photographs the world from above into Map.png in the resources folder, having the server move the player from block
/// to block so that each streams in. Add it once the player has spawned. It leaves the game unfit to play.
class MapRendering final : public Component {
public:
    explicit MapRendering(const MapGrid& grid);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void TakeCamera();
    void ClearTheAir();

    Routine Capture();
    void PositionCamera(MapGrid::Block block) const;
    Task<void> SaveBlock(MapGrid::Block block);

    MapGrid m_Grid;
    /// Shared with the job that writes it.
    std::shared_ptr<Texture> m_MapTexture;
    std::shared_ptr<RenderTarget> m_BlockTexture;
    float m_ShadowDistance = 0.0f;
};

} // namespace Quarro
