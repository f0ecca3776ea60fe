#pragma once

#include "engine/base/Math.h"

/// The server's space has z up and the engine's y up. Vectors swap those two as they are read and written
/// (`PacketData::ReadVector3`); these are the remaining conversions.
namespace Quarro::Network::WireSpace {

/// The server measures a person at the waist, the engine at the feet.
inline constexpr float PedHeight = 1.0f;

inline Vec3 ToPedPosition(const Vec3& received)
{
    return {received.x, received.y - PedHeight, received.z};
}

inline float ToYaw(float heading)
{
    return 360.0f - heading;
}

/// The Euler angles of an object, from the server's angles as `ReadVector3` gives them.
inline Vec3 ToObjectAngles(const Vec3& received)
{
    return Vec3(360.0f) - received;
}

/// Trades the y and z Euler angles, in either direction. This is no true change of basis, but it is what every peer
/// does, and it is exact for a turn about the vertical alone.
inline Quat SwapEulerAxes(const Quat& rotation)
{
    const Vec3 angles = Math::ToEuler(Math::Normalized(rotation));
    return Math::FromEuler(angles.x, angles.z, angles.y);
}

} // namespace Quarro::Network::WireSpace
