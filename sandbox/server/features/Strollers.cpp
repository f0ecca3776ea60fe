#include "sandbox/content/kit/Dice.h"
#include "sandbox/content/people/Townsfolk.h"
#include "sandbox/content/town/Layout.h"
#include "sandbox/server/Realm.h"
#include "sandbox/server/Route.h"
#include "sandbox/server/features/BotRoster.h"
#include "sandbox/server/features/Features.h"
#include "sandbox/server/features/SyncRelay.h"
#include "sandbox/server/wire/Axes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Quarro::Sandbox::Server {
namespace {

// A client picks a remote player's gait by the tilt of its stick. These are the paces of the walk and the run, with the
// tilts that show them, so that feet do not slide.
constexpr float WalkSpeed = 1.45f;
constexpr float RunSpeed = 4.2f;
constexpr float WalkTilt = 0.54f;

constexpr float Acceleration = 4.0f;
constexpr float CornerRadius = 1.5f;
/// A stroller stops rather than walk into a player who is this near, ahead.
constexpr float PersonalSpace = 1.0f;
/// Like a client, one who stands still reports only this often.
constexpr float IdleReportSeconds = 0.5f;

/// The blocks round the square.
constexpr std::array<Vec2i, 5> Neighbourhood{{{0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}}};

struct Stroller {
    PlayerId Id = NoId;
    Route Round;
    float Distance = 0.0f;
    float Pace = WalkSpeed;
    float Speed = 0.0f;
    bool IsResting = false;
    /// Until it next stops, or sets off.
    float MoodSeconds = 0.0f;
};

float TiltFor(float speed)
{
    if (speed <= WalkSpeed)
        return WalkTilt * speed / WalkSpeed;
    return Math::Lerp(WalkTilt, 1.0f, Math::InverseLerp(WalkSpeed, RunSpeed, speed));
}

/// The bots that go on foot: over the square and round the blocks next to it, pausing now and then.
class Strollers final : public Feature {
public:
    using Feature::Feature;

    void OnOpen() override
    {
        const std::vector<People::Resident> townsfolk = People::Townsfolk();
        for (int number = 0; number < BotRoster::StrollerCount(m_Realm.Options()); ++number)
            Add(number, townsfolk[static_cast<std::size_t>(number + 1) % townsfolk.size()]);
    }

    void OnTick() override
    {
        m_Obstacles.clear();
        for (const Player& player : m_Realm.Players()) {
            if (!player.IsBot() && player.HasBody())
                m_Obstacles.push_back(player.Position);
        }
        for (Stroller& stroller : m_Strollers)
            Step(stroller, *m_Realm.FindPlayer(stroller.Id));
    }

private:
    void Add(int number, const People::Resident& resident)
    {
        Player& bot = m_Realm.AddBot(BotRoster::Name(number), resident.Id);
        const bool isJogger = resident.Name == "jogger";
        Stroller stroller{.Id = bot.Id,
                          .Round = PlanRound(number),
                          .Pace = isJogger ? RunSpeed : WalkSpeed * m_Dice.Range(0.9f, 1.05f),
                          .MoodSeconds = m_Dice.Range(10.0f, 40.0f)};
        stroller.Distance = m_Dice.Range(0.0f, stroller.Round.Length());

        bot.Position = stroller.Round.RoundedAt(stroller.Distance, CornerRadius);
        m_Realm.Spawned(bot);
        m_Strollers.push_back(std::move(stroller));
    }

    /// Two in three keep to the square, where a newcomer sees them.
    Route PlanRound(int number)
    {
        std::vector<Vec3> corners = number % 3 == 2 ? RoundBlock(number / 3) : RoundSquare();
        if (m_Dice.Chance(0.5f))
            std::ranges::reverse(corners);
        for (Vec3& corner : corners)
            corner = FromLayout(corner) + WaistHeight;
        return Route(std::move(corners));
    }

    /// A ragged ring about the centre, which stays clear of the spot where players appear.
    std::vector<Vec3> RoundSquare()
    {
        constexpr int CornerCount = 7;
        const float radius = m_Dice.Range(12.0f, 30.0f);
        const float firstAngle = m_Dice.Range(0.0f, 360.0f);

        std::vector<Vec3> corners;
        for (int corner = 0; corner < CornerCount; ++corner) {
            const float angle = firstAngle + 360.0f * static_cast<float>(corner) / CornerCount;
            const float reach = radius * m_Dice.Range(0.75f, 1.25f);
            corners.push_back(Layout::SquareCenter + Math::AngleAxis(angle, Axis::Up) * Axis::Forward * reach);
        }
        return corners;
    }

    /// Each keeps its own line on the pavement, so that they pass each other.
    std::vector<Vec3> RoundBlock(int index)
    {
        const Vec2i& block = Neighbourhood[static_cast<std::size_t>(index) % Neighbourhood.size()];
        const Vec3 line(m_Dice.Range(-0.5f, 0.5f), 0.0f, m_Dice.Range(-0.5f, 0.5f));
        std::vector<Vec3> corners = Layout::WalkRoute(block.x, block.y);
        for (Vec3& corner : corners)
            corner += line;
        return corners;
    }

    void Step(Stroller& stroller, Player& bot)
    {
        ChangeMood(stroller);
        const float wanted = stroller.IsResting || IsBlocked(bot) ? 0.0f : stroller.Pace;
        const bool wasStanding = stroller.Speed == 0.0f;
        stroller.Speed = Math::MoveTowards(stroller.Speed, wanted, Acceleration * Realm::TickSeconds);
        if (wasStanding && stroller.Speed == 0.0f && !m_Realm.IsDue(IdleReportSeconds))
            return;

        stroller.Distance =
            Math::Repeat(stroller.Distance + stroller.Speed * Realm::TickSeconds, stroller.Round.Length());
        Report(stroller, bot);
    }

    void ChangeMood(Stroller& stroller)
    {
        stroller.MoodSeconds -= Realm::TickSeconds;
        if (stroller.MoodSeconds > 0.0f)
            return;
        stroller.IsResting = !stroller.IsResting;
        stroller.MoodSeconds = stroller.IsResting ? m_Dice.Range(2.0f, 6.0f) : m_Dice.Range(20.0f, 60.0f);
    }

    bool IsBlocked(const Player& bot) const
    {
        const Vec3 ahead = bot.Position + DirectionOf(bot.Heading) * PersonalSpace;
        const auto isInTheWay = [&ahead](const Vec3& other) { return glm::distance(other, ahead) < PersonalSpace; };
        return std::ranges::any_of(m_Obstacles, isInTheWay);
    }

    void Report(const Stroller& stroller, Player& bot)
    {
        constexpr float LookAhead = 0.25f;
        const Vec3 position = stroller.Round.RoundedAt(stroller.Distance, CornerRadius);
        const Vec3 course =
            (stroller.Round.RoundedAt(stroller.Distance + LookAhead, CornerRadius) - position) / LookAhead;
        const Vec3 velocity = course * stroller.Speed;
        const auto tilt = static_cast<std::int16_t>(TiltFor(glm::length(velocity)) * Controls::FullTilt);

        Publish(m_Realm, bot,
                OnFootRecord{.Input = {.UpDown = tilt},
                             .Position = position,
                             .Rotation = RotationOf(HeadingAlong(course)),
                             .Speed = velocity / OnFootRecord::SpeedScale});
    }

    Dice m_Dice{1};
    std::vector<Stroller> m_Strollers;
    std::vector<Vec3> m_Obstacles;
};

} // namespace

void AddStrollers(Realm& realm)
{
    realm.Add<Strollers>();
}

} // namespace Quarro::Sandbox::Server
