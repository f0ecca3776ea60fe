#pragma once

#include "engine/async/Wait.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

/// Helpers that every area reaches for. Those that touch scene objects are in SceneUtils.h, and those for materials in
/// world/models/MaterialUtils.h.
namespace Quarro::Utils {

// Hashes. Others compare them as text, so the case of each matters.

/// SHA-1, as 40 upper-case hexadecimal digits.
std::string Hash(std::string_view text);
/// What servers know this device by. Main thread.
std::string GetDeviceIdentifierHash();
/// 32 lower-case hexadecimal digits. Throws when the file cannot be read.
std::string CalculateMD5(const std::filesystem::path& file);

// Text and colours

/// From the protocol's 0xRRGGBBAA.
constexpr Color RGBAToColor(std::uint32_t rgba)
{
    return Color::FromRgba(rgba);
}

/// 0 for "Low", 1 for "Medium", else -1.
int ModelsQualityNameToIndex(std::string_view name);
std::string_view GetPlatformName();
/// The index of the first zero byte, or `size`.
int GetLength(const std::uint8_t* bytes, int size);

// Geometry and numbers, all safe inside jobs

float GetDistance2D(const Vec3& start, const Vec3& end);
/// In degrees.
float SignedAngleAroundAxis(const Vec3& first, const Vec3& second, const Vec3& axis);
Vec3 NearestPointOnFiniteLine(const Vec3& start, const Vec3& end, const Vec3& point);
/// Into [-180, 180).
float NormalizeAngle(float degrees);
/// Limits `x` to ±`range`, and leaves what was cut off in `remainder`.
void ClampWithRemainder(float& x, float range, float& remainder);

constexpr bool InLayerMask(Layer layer, LayerMask mask)
{
    return mask.Contains(layer);
}

/// Not clamped.
constexpr float MapRange(float value, float aLow, float aHigh, float bLow, float bHigh)
{
    return (value - aLow) / (aHigh - aLow) * (bHigh - bLow) + bLow;
}

constexpr float AngularVelocityToRPM(float radiansPerSecond)
{
    return radiansPerSecond * 9.549296f;
}

constexpr float RPMToAngularVelocity(float rpm)
{
    return rpm * 0.10471976f;
}

// Time and screen, on the main thread

/// Moves an input axis by `gravity` per second, and twice as fast when it falls back or reverses.
void SmoothAxis(float& current, float target, float gravity);
/// The window's size as a share of the display's, rounded down to a whole number.
float GetScreenScale();
/// Waits in real time.
Waiting Delay(float seconds);
/// Resumes, here and now, the routines whose frame waits are over.
void ExecuteSynchronizationContext();

} // namespace Quarro::Utils
