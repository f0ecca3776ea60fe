/*
 * Interpolation, angle and rotation helpers in which degenerate input takes a branch of its own
 * instead of dividing by zero. Vector turns share one path: both directions are normalized,
 * `Angle` measures between them, `TurnAxis` picks the line to turn about and `AngleAxis` builds
 * the quaternion. The functions keep no state; the two `SmoothDamp` forms hand their speed back
 * through `rate`, which the caller must pass in again.
 */
#include "engine/base/Math.h"

#include <algorithm>

namespace Quarro::Math {
namespace {

/// Unit vectors whose dot product is beyond this count as parallel.
constexpr float ParallelCosine = 1.0f - 1e-6f;

Vec3 AnyPerpendicular(const Vec3& unit)
{
    // Takes from an axis its part along `unit`. The switch at 0.9 avoids an axis nearly parallel
    // to `unit`, which would leave almost nothing to normalize; this way at least about 0.43
    // remains.
    return glm::normalize(std::abs(unit.y) < 0.9f ? Axis::Up - unit * unit.y : Axis::Right - unit * unit.x);
}

/// The axis of the shortest turn between two unit vectors; for opposite ones any axis will do.
Vec3 TurnAxis(const Vec3& from, const Vec3& to)
{
    const Vec3 axis = Normalized(glm::cross(from, to));
    return axis == Vec3() ? AnyPerpendicular(from) : axis;
}

float ToPositiveDegrees(double radians)
{
    // Rounding noise just below zero would read as 359.99999.
    constexpr double Noise = 1e-4;
    const double degrees = glm::degrees(radians);
    // So -90 becomes 270, while -0.00005 becomes 0.
    return static_cast<float>(degrees < -Noise ? degrees + 360.0 : std::max(0.0, degrees));
}

} // namespace

bool Approximately(float a, float b)
{
    // Relative to the larger value: near 1000 the tolerance is about 0.001. The floor below makes
    // two zeros equal, since the comparison is strict.
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float Round(float value)
{
    return std::nearbyint(value);
}

int TruncateToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped as double because the largest int has no exact float, and converting a value out of
    // range is undefined. NaN would pass through the clamp, so it is tested first.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value)
{
    return TruncateToInt(Round(value));
}

int FloorToInt(float value)
{
    return TruncateToInt(std::floor(value));
}

float Repeat(float value, float length)
{
    // Rounding down brings negative values up: -30 with a length of 360 gives -30 + 360 = 330. The
    // clamp catches rounding at the ends, so `length` itself can be returned.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float SmoothDamp(float current, float target, float& rate, float smoothSeconds, float deltaSeconds)
{
    // The exact solution of x'' = -2w x' - w² x, with x measured from the target.
    const float frequency = 2.0f / std::max(smoothSeconds, 1e-4f);
    // Being exact, two half steps land where one whole step does, but for rounding, while the
    // target and `smoothSeconds` stay the same.
    const float decay = std::exp(-frequency * deltaSeconds);
    const float offset = current - target;
    const float drift = (rate + frequency * offset) * deltaSeconds;
    const float newOffset = (offset + drift) * decay;

    // A change of sign means that the step crossed the target. It stops there with no speed, or
    // the next call would carry it on.
    const bool passedTarget = offset * newOffset < 0.0f;
    rate = passedTarget ? 0.0f : (rate - frequency * drift) * decay;
    return passedTarget ? target : target + newOffset;
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t)
{
    // Not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance)
{
    const float distance = glm::distance(current, target);
    // A negative `maxDistance` moves away from the target; the second test then prevents a
    // division by zero when the two coincide.
    return distance <= maxDistance || distance == 0.0f ? target
                                                       : current + (target - current) * (maxDistance / distance);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& rate, float smoothSeconds, float deltaSeconds)
{
    Vec3 result;
    // Each axis is a spring of its own, so one may stop at its target while the others still move.
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = SmoothDamp(current[axis], target[axis], rate[axis], smoothSeconds, deltaSeconds);
    return result;
}

Vec3 Project(const Vec3& vector, const Vec3& direction)
{
    const float lengthSquared = LengthSquared(direction);
    if (lengthSquared < std::numeric_limits<float>::min())
        return {};
    return direction * (glm::dot(vector, direction) / lengthSquared);
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal)
{
    // A normal too short to project on leaves the vector unchanged.
    return vector - Project(vector, normal);
}

float Angle(const Vec3& from, const Vec3& to)
{
    if (glm::length(from) * glm::length(to) < 1e-15f)
        return 0.0f;
    // Unlike acos, this stays exact near 0 and 180.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * RadiansToDegrees;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis)
{
    // `Sign` counts zero as positive, so parallel or opposite vectors, or an axis lying in their
    // plane, never give a negative angle.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t)
{
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    // Opposite vectors are not caught here; they turn about the axis `TurnAxis` picks for them.
    if (start == Vec3() || end == Vec3() || glm::dot(start, end) > ParallelCosine)
        return Lerp(from, to, t);

    const Quat turn = AngleAxis(Angle(start, end) * Clamp01(t), TurnAxis(start, end));
    // Direction and length blend apart: from length 2 to length 4, 90 degrees apart, a `t` of 0.5
    // gives a turn of 45 degrees and a length of 3.
    return turn * start * Lerp(glm::length(from), glm::length(to), t);
}

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxDegrees, float maxLengthDelta)
{
    const Vec3 start = Normalized(current);
    const Vec3 end = Normalized(target);
    if (start == Vec3() || end == Vec3())
        return MoveTowards(current, target, maxLengthDelta);

    const Quat turn = AngleAxis(std::min(maxDegrees, Angle(start, end)), TurnAxis(start, end));
    return turn * start * MoveTowards(glm::length(current), glm::length(target), maxLengthDelta);
}

Quat FromEuler(const Vec3& degrees)
{
    const Vec3 radians = degrees * DegreesToRadians;
    // The rightmost factor applies first. `ToEuler` takes apart exactly this order, so the two
    // must change together.
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Quat FromEuler(float x, float y, float z)
{
    return FromEuler(Vec3(x, y, z));
}

Vec3 ToEuler(const Quat& rotation)
{
    // The columns of Ry Rx Rz are the turned axes. Forward is (cos x sin y, -sin x, cos x cos y), and the heights of
    // right and up are cos x sin z and cos x cos z.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(Normalized(rotation))));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& up = axes[1];
    const glm::dvec3& forward = axes[2];

    // At the poles y and z turn about the same line, so all of it goes to y.
    constexpr double PoleSine = 1.0 - 1e-9;
    // This also keeps the `asin` below within its range. Looking down has a negative height and
    // reads as 90, looking up as 270.
    if (std::abs(forward.y) > PoleSine)
        return {forward.y < 0.0 ? 90.0f : 270.0f, ToPositiveDegrees(std::atan2(-right.z, right.x)), 0.0f};

    // `asin` spans only -90 to 90, so other angles can come back for the same rotation: (100, 0,
    // 0) reads as (80, 180, 180).
    return {ToPositiveDegrees(std::asin(-forward.y)), ToPositiveDegrees(std::atan2(forward.x, forward.z)),
            ToPositiveDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, const Vec3& axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DegreesToRadians, unit);
}

void ToAngleAxis(const Quat& rotation, float& degrees, Vec3& axis)
{
    const Vec3 vector(rotation.x, rotation.y, rotation.z);
    const float halfSine = glm::length(vector);
    // The vector part is the sine of half the angle and w its cosine, so a negative w gives more
    // than 180. Without a sine there is no axis to recover, and `Right` stands in.
    degrees = 2.0f * std::atan2(halfSine, rotation.w) * RadiansToDegrees;
    axis = halfSine > 1e-8f ? vector / halfSine : Axis::Right;
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};

    // Up crossed with forward gives right in this order; swapped, it would point left. It vanishes
    // when `up` is parallel to `forward`, and then the shortest turn from `Forward` serves.
    const Vec3 x = Normalized(glm::cross(Normalized(up), z));
    if (x == Vec3())
        return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to)
{
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (start == Vec3() || end == Vec3())
        return {};
    return AngleAxis(Angle(start, end), TurnAxis(start, end));
}

Quat Normalized(const Quat& rotation)
{
    const float length = glm::length(rotation);
    // A NaN length fails the first test and an infinite one the second.
    return length > TinyLength && IsFinite(length) ? rotation / length : Quat();
}

float Angle(const Quat& from, const Quat& to)
{
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped: a w of
    // -0.5 gives 120 degrees, not 240.
    return 2.0f * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadiansToDegrees;
}

Quat Lerp(const Quat& from, const Quat& to, float t)
{
    t = Clamp01(t);
    // A negative dot product flips `to` into its equal on the near side, which makes the blend go
    // the short way.
    return Normalized(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t)
{
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& current, const Quat& target, float maxDegrees)
{
    const float angle = Angle(current, target);
    // With 90 degrees to go and 30 allowed, `t` is a third. `Slerp` clamps it, so a negative
    // `maxDegrees` stays at `current`.
    return angle <= maxDegrees || angle == 0.0f ? target : Slerp(current, target, maxDegrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    // Scaling the columns of the rotation applies the scale along the object's own axes, before
    // the turn.
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

} // namespace Quarro::Math
