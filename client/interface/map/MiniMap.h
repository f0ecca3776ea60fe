#pragma once

#include "client/interface/map/MapIconStyle.h"
#include "client/interface/map/MiniMapBlock.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace Quarro {

/// Feeds the radar and the map, which the page draws: what the camera follows, each frame while this is live, and the
/// server's icons. The world's `RouteRequests` answers the map's requests for a route. Positions are in the engine's
/// axes.
class MiniMap final : public Component {
public:
    /// The radar starts to zoom out at the first speed, and is all the way out the second further on. Metres a second.
    static constexpr float MinZoomingVelocity = 15.0f;
    static constexpr float MaxZoomingVelocity = 20.0f;

    /// An icon that the page has no name for adds nothing. The page alone keeps the list.
    static void AddObject(std::string_view name, const Vec3& position, std::uint8_t icon, std::int32_t color,
                          MapIconStyle style);
    static void RemoveObject(std::string_view name);

    /// For the end of loading. It also works while this is not live.
    void Load();

    /// What the radar centres on: the camera's target, or else the camera; null when there is neither.
    static SceneObject* Followed();

    float Zoom() const { return m_Zoom; }
    const MiniMapBlock& Block() const { return m_Block; }

    void OnLateUpdate() override;

private:
    static float ZoomNow();

    MiniMapBlock m_Block;
    float m_Zoom = 1.3f;
};

} // namespace Quarro
