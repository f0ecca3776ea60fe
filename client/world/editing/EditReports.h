#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace Quarro {

class SceneObject;

namespace Entities {
class PlayerAttachedObject;
}

enum class EditResponseType : std::int32_t { Cancel, Save, Update };

/// What the server is told of an edit.
namespace EditReports {

/// The angles, -180 to 180, that the server takes for a rotation: it turns about y, then z, then x, the other way
/// round.
Vec3 RotationToSend(const Quat& rotation);

/// With the object's pose in the world.
void SendEditObject(EditResponseType type, bool isPlayerObject, std::uint16_t id, const SceneObject& object);
/// With the object's pose on its bone.
void SendEditAttachedObject(EditResponseType type, const Entities::PlayerAttachedObject& attached);

} // namespace EditReports

} // namespace Quarro
