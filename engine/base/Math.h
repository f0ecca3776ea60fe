#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <numbers>

/// Space is left-handed: x right, y up, z forward. Lengths are metres and angles degrees. A positive turn about the
/// up axis takes forward towards right. Everything here is pure, so any thread may call it.
namespace Quarro {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat; ///< Constructed as (w, x, y, z); `a * b` applies b first.
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 Back{0.0f, 0.0f, -1.0f};
} // namespace Axis

namespace Math {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 180.0f / Pi;
inline constexpr float Gravity = 9.81f; ///< m/s²

/// A vector no longer than this has no direction.
inline constexpr float TinyLength = 1e-5f;

// Numbers

/// Unlike std::clamp this allows min > max: min is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max)
{
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero and above, else -1.
constexpr float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

constexpr float Square(float value)
{
    return value * value;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Equal but for float rounding.
bool Approximately(float a, float b);
/// Halves go to the even neighbour.
float Round(float value);
/// These three stop at the limits of int, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int TruncateToInt(float value);
/// Wraps into 0 to `length`.
float Repeat(float value, float length);
float MoveTowards(float current, float target, float maxDelta);
/// Eases in and out between the two.
float SmoothStep(float from, float to, float t);
/// A critically damped spring that never passes the target. The caller keeps `rate` between calls.
float SmoothDamp(float current, float target, float& rate, float smoothSeconds, float deltaSeconds);

// Angles

/// The shortest turn between two angles, above -180 and up to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Vectors

inline float LengthSquared(const Vec3& vector)
{
    return glm::dot(vector, vector);
}

/// The unit vector, or zero for a vector without direction.
template <glm::length_t Size>
glm::vec<Size, float> Normalized(const glm::vec<Size, float>& vector)
{
    const float length = glm::length(vector);
    return length > TinyLength ? vector / length : glm::vec<Size, float>(0.0f);
}

template <glm::length_t Size>
glm::vec<Size, float> ClampLength(const glm::vec<Size, float>& vector, float maxLength)
{
    const float length = glm::length(vector);
    return length > maxLength && length > 0.0f ? vector * (maxLength / length) : vector;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& rate, float smoothSeconds, float deltaSeconds);
/// The part of `vector` along `direction`, which may have any length.
Vec3 Project(const Vec3& vector, const Vec3& direction);
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);
/// 0 to 180; 0 when either has no direction.
float Angle(const Vec3& from, const Vec3& to);
/// `Angle`, negative when the turn goes against `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
/// Turns the direction evenly and blends the length. Zero and parallel vectors blend linearly.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);
/// Turns by at most `maxDegrees`, and changes the length by at most `maxLengthDelta`.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxDegrees, float maxLengthDelta = 0.0f);

// Rotations

/// Turns about z, then x, then y.
Quat FromEuler(const Vec3& degrees);
Quat FromEuler(float x, float y, float z);
/// Each angle in [0, 360). Looking straight up or down, z is 0.
Vec3 ToEuler(const Quat& rotation);
/// The identity for an axis without direction.
Quat AngleAxis(float degrees, const Vec3& axis);
/// Splits a rotation into an angle of 0 to 360 and a unit axis.
void ToAngleAxis(const Quat& rotation, float& degrees, Vec3& axis);
/// Points z along `forward` and y as near to `up` as can be. The identity for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
/// The shortest turn from one direction to the other.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// The identity for a zero quaternion.
Quat Normalized(const Quat& rotation);
/// 0 to 180.
float Angle(const Quat& from, const Quat& to);
/// These go the short way round.
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& current, const Quat& target, float maxDegrees);

/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline bool IsFinite(float value)
{
    return std::isfinite(value);
}

inline bool IsFinite(const Vec2& vector)
{
    return IsFinite(vector.x) && IsFinite(vector.y);
}

inline bool IsFinite(const Vec3& vector)
{
    return IsFinite(vector.x) && IsFinite(vector.y) && IsFinite(vector.z);
}

inline bool IsFinite(const Quat& rotation)
{
    return IsFinite(rotation.w) && IsFinite(Vec3(rotation.x, rotation.y, rotation.z));
}

} // namespace Math
} // namespace Quarro
