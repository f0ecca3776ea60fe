#pragma once

/// Tells the server which thing or place of the world the player has pointed at on the page.
namespace Quarro::WorldPicking {

/// Selects the player or the vehicle under a point of the viewport (from its bottom left), if that is near.
void OnScreenTap(float x, float y);

/// Marks a place of the map, at the height of the ground or the water there.
void SetWaypoint(float posX, float posY);

} // namespace Quarro::WorldPicking
