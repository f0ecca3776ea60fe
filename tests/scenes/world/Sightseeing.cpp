/*
 * Moves the camera and the clock through server packets, then blocks until the client has caught
 * up, so that a picture taken next shows a finished world. A flight is two interpolations, one for
 * the point looked at and one for the position, followed by a wait for the models in range. Arrive
 * has to come first, since the other calls address the player it joins.
 */
#include "tests/scenes/world/Sightseeing.h"

#include "client/core/settings/Settings.h"
#include "client/interface/camera/MainCamera.h"
#include "client/world/ambience/Lighting.h"
#include "client/world/streaming/WorldCell.h"
#include "client/world/streaming/WorldItem.h"
#include "client/world/streaming/WorldStream.h"
#include "client/world/time/WorldTime.h"
#include "sandbox/server/wire/Axes.h"

namespace Quarro::Testing {
namespace {

using namespace Sandbox::Server;

constexpr const char* Name = "Alice";

Post Glide(bool isPosition, const Vec3& from, const Vec3& to, int milliseconds)
{
    const auto mode = static_cast<std::uint8_t>(CameraInterpolateMode::Move);
    return {Rpc::InterpolateCamera,
            Payload().Bit(isPosition).Vector(FromLayout(from)).Vector(FromLayout(to)).I32(milliseconds).U8(mode)};
}

/// Only between two streaming jobs.
bool IsAnythingMissing()
{
    for (const auto& [id, cell] : WorldStream::Cells()) {
        for (const std::shared_ptr<WorldItem>& item : cell->Items()) {
            // The nearer limit counts: an item that draws to 50 m is not missed at 60 m, even if
            // the settings allow 200.
            const float distance = glm::distance(item->GetPosition(), MainCamera::Get().Position());
            if (distance < std::min(item->DrawDistance, Settings::Current().DrawDistance) && !item->ModelsObject())
                return true;
        }
    }
    return false;
}

} // namespace

GameClient& Sightseeing::Arrive()
{
    GameClient& game = Join(Name);
    game.WaitFor([] { return Lighting::MainLight() != nullptr; }, "the sun");
    game.Evaluate("document.documentElement.style.opacity = 0");
    return game;
}

void Sightseeing::SetTime(int hour, int minute)
{
    Server().Send(Name, {Rpc::SetPlayerTime, Payload().U8(hour).U8(minute)});
    // The clock counts in fractional hours, so 9:20 is 9.333, and the tolerance of 0.001 is 3.6
    // seconds.
    const float wanted = static_cast<float>(hour) + static_cast<float>(minute) / 60.0f;
    Client().WaitFor([&] { return std::abs(WorldTime::TimeOfDay() - wanted) < 0.001f; }, "the time");
}

void Sightseeing::FlyTo(const Vec3& position, const Vec3& lookAt, int milliseconds)
{
    // The exchange hands over the old point and stores the new one, so the next flight starts its
    // turn where this one ended.
    Server().Send(Name, Glide(false, std::exchange(m_LookAt, lookAt), lookAt, milliseconds));
    Server().Send(Name, Glide(true, MainCamera::Get().Position(), position, milliseconds));
    Client().WaitFor([&] { return MainCamera::Get().Position() == position; }, "the camera");

    // Each poll passes on another callback, and one may still run after the wait is over. Shared
    // ownership keeps the flag alive for it.
    const auto isWhole = std::make_shared<bool>(false);
    Client().WaitFor(
        [&] {
            WorldStream::WaitForFinishUpdateQueuesJob([isWhole] { *isWhole = !IsAnythingMissing(); });
            return *isWhole;
        },
        "everything in range to load");
}

} // namespace Quarro::Testing
