/*
 * Packs an edited object's pose into a packet and sends it to the server. Both reports convert the
 * rotation with RotationToSend; one sends the pose in the world, the other the pose relative to
 * the bone together with the scale. The order of the writes is the packet's layout, so it must not
 * change.
 */
#include "client/world/editing/EditReports.h"

#include "client/core/helpers/Vector3Ex.h"
#include "client/network/NetworkClient.h"
#include "client/network/PacketData.h"
#include "client/world/definitions/ObjectDefinition.h"
#include "client/world/objects/PlayerAttachedObject.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace Quarro::EditReports {
namespace {

using namespace Network;

void Send(RPC_Type id, const PacketData& payload)
{
    // Sequenced delivery drops a packet that arrives after a newer one, so a late update cannot
    // undo the final pose.
    NetworkClient::Get().SendRPC(id, payload, PacketPriority::HIGH_PRIORITY, PacketReliability::RELIABLE_SEQUENCED);
}

} // namespace

Vec3 RotationToSend(const Quat& rotation)
{
    // Beyond this the turn about z is a right angle, and the other two are about one axis.
    constexpr float GimbalLock = 0.9999999f;

    // The matrix is Rx * Rz * Ry. Transposed, it is indexed by row and then by column.
    const Mat3 m = glm::transpose(glm::mat3_cast(rotation));
    // Row 0, column 1 holds minus the sine of z. Rounding can carry it just past 1, where asin
    // would give NaN, hence the clamp.
    Vec3 radians(0.0f, 0.0f, std::asin(-Math::Clamp(m[0][1], -1.0f, 1.0f)));
    if (std::abs(m[0][1]) < GimbalLock) {
        // Both arguments carry the same factor, the cosine of z, which cancels out in atan2. Near
        // a right angle it approaches zero and the quotient means nothing.
        radians.x = std::atan2(m[2][1], m[1][1]);
        radians.y = std::atan2(m[0][2], m[0][0]);
    } else {
        // With y left at 0, the whole shared turn is given to x.
        radians.x = std::atan2(-m[1][2], m[2][2]);
    }
    // Subtracting from 360 reverses the turn: 30 degrees becomes 330, which ToBiPolar brings to
    // -30.
    return Vector3Ex::ToBiPolar(Vec3(360.0f) - radians * Math::RadiansToDegrees);
}

void SendEditObject(EditResponseType type, bool isPlayerObject, std::uint16_t id, const SceneObject& object)
{
    PacketData payload = PacketData::Create();
    payload.Write(isPlayerObject);
    payload.Write(id);
    payload.Write(static_cast<std::int32_t>(type));
    payload.WriteVector3(object.Position());
    payload.WriteVector3(RotationToSend(object.Rotation()));
    Send(RPC_Type::EditObject, payload);
}

void SendEditAttachedObject(EditResponseType type, const Entities::PlayerAttachedObject& attached)
{
    constexpr std::int32_t NoColor = 0;
    const SceneObject& object = attached.Object();

    PacketData payload = PacketData::Create();
    payload.Write(static_cast<std::int32_t>(type));
    payload.Write(attached.Index());
    payload.Write(attached.ModelInfo().ID);
    payload.Write(attached.BoneIndex());
    payload.WriteVector3(object.LocalPosition());
    payload.WriteVector3(RotationToSend(object.LocalRotation()));
    payload.WriteVector3(object.LocalScale());
    payload.Write(NoColor);
    payload.Write(NoColor);
    Send(RPC_Type::EditAttachedObject, payload);
}

} // namespace Quarro::EditReports
