/*
 * Turns movement input into a direction along the camera's axes, or zero while the mover is
 * stopped or the character frozen.
 */
#include "client/players/rig/ThirdPersonCharacter.h"

#include "client/core/Game.h"
#include "client/interface/camera/MainCamera.h"
#include "engine/scene/SceneObject.h"

namespace Quarro {

void ThirdPersonCharacter::UpdateDirection()
{
    MovementDirection = Vec3(0.0f);
    if (!IsMoverRunning() || IsFreezed())
        return;
    const SceneObject& camera = MainCamera::Get().Object();
    // Full input on both axes has length 1.41 and is cut to 1; weaker input keeps its length.
    MovementDirection =
        Math::ClampLength(camera.Forward() * MovementInput().y + camera.Right() * MovementInput().x, 1.0f);
}

} // namespace Quarro
