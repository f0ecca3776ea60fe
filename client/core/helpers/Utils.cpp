/*
 * Gathers small helpers for hashing, device identity, geometry, input smoothing and timing. Most
 * depend on their arguments alone. The device hash also reads the launch options and the saved
 * preferences, and smoothing an axis uses the current frame's time.
 */
#include "client/core/helpers/Utils.h"

#include "client/core/Config.h"
#include "engine/async/Time.h"
#include "engine/base/Digest.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/platform/Display.h"
#include "engine/platform/Window.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace Quarro::Utils {
namespace {

/// Made on the first run and kept from then on.
std::string SavedDeviceIdentifier()
{
    // Changing this key would make every device that relies on a saved identifier draw a new one,
    // and so change its hash.
    constexpr const char* Key = "DeviceIdentifier";
    Preferences& store = Preferences::Get();
    if (!store.Has(Key)) {
        std::random_device random;
        store.SetString(Key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
        // Written out at once, so that the identifier does not depend on a later save.
        store.Flush();
    }
    return store.GetString(Key);
}

} // namespace

std::string Hash(std::string_view text)
{
    return Text::ToUpper(Digest::Sha1(text));
}

std::string GetDeviceIdentifierHash()
{
    const LaunchOptions& launch = Config::Launch();
    // An identifier from the launch options wins, and then none is drawn or saved. The salt goes
    // behind the identifier before hashing, so another salt gives another hash.
    return Hash((launch.DeviceId ? *launch.DeviceId : SavedDeviceIdentifier()) + launch.DeviceSalt);
}

std::string CalculateMD5(const std::filesystem::path& file)
{
    return Digest::Md5OfFile(file);
}

int ModelsQualityNameToIndex(std::string_view name)
{
    if (name == "Low")
        return 0;
    return name == "Medium" ? 1 : -1;
}

std::string_view GetPlatformName()
{
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return "iOS";
#elif defined(__ANDROID__)
    return "Android";
#else
    return "Unknown";
#endif
}

int GetLength(const std::uint8_t* bytes, int size)
{
    // A negative size counts as 0, which keeps the end of the range from lying before its start.
    return static_cast<int>(std::find(bytes, bytes + std::max(size, 0), 0) - bytes);
}

float GetDistance2D(const Vec3& start, const Vec3& end)
{
    // Height is left out: only x and z count.
    return glm::length(Vec2(start.x - end.x, start.z - end.z));
}

float SignedAngleAroundAxis(const Vec3& first, const Vec3& second, const Vec3& axis)
{
    // The lengths of the two vectors cancel out, but `axis` must have length 1. From +x to +z
    // around +y gives -90.
    return std::atan2(glm::dot(axis, glm::cross(first, second)), glm::dot(first, second)) * Math::RadiansToDegrees;
}

Vec3 NearestPointOnFiniteLine(const Vec3& start, const Vec3& end, const Vec3& point)
{
    const Vec3 direction = Math::Normalized(end - start);
    // With a unit direction the dot product is the distance along the line, and the clamp holds it
    // between the two ends.
    return start + direction * Math::Clamp(glm::dot(point - start, direction), 0.0f, glm::distance(start, end));
}

float NormalizeAngle(float degrees)
{
    // 190 gives floor(370 / 360) = 1 turn and so -170; 180 itself becomes -180.
    return degrees - std::floor((degrees + 180.0f) / 360.0f) * 360.0f;
}

void ClampWithRemainder(float& x, float range, float& remainder)
{
    const float clamped = x > range ? range : (x < -range ? -range : x);
    // The remainder keeps its sign: with a range of 1, -1.5 leaves -1 in `x` and -0.5 here.
    remainder = clamped == x ? 0.0f : x - clamped;
    x = clamped;
}

void SmoothAxis(float& current, float target, float gravity)
{
    // From 0.5 towards -1 the axis moves at double speed until it passes zero, then at single
    // speed. A target of 0 always counts as returning.
    const bool isReturning = current * target < 0.0f || std::abs(target) < std::abs(current);
    current = Math::MoveTowards(current, target, gravity * Time::Delta() * (isReturning ? 2.0f : 1.0f));
}

float GetScreenScale()
{
    const Vec2i screen(Window::Get().Size());
    // When the display's size is unknown the window stands in for it, which makes the scale 1.
    const Vec2i display = Display::Size().value_or(screen);
    const int wholeTimes = (screen.x + screen.y) / (display.x + display.y);
    return static_cast<float>(wholeTimes);
}

Waiting Delay(float seconds)
{
    return Wait::RealSeconds(seconds);
}

void ExecuteSynchronizationContext()
{
    Scheduler::Get().Resume(Phase::Frame);
}

} // namespace Quarro::Utils
