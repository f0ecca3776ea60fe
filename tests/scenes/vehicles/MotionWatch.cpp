/*
 * Measures how far an entity travels and how much its movement in each frame departs from its
 * velocity. Start attaches a Watcher to the entity, which gathers a sample at each late update;
 * FinishIn sorts the samples inside the other client, removes the Watcher and carries the figures
 * back as plain floats. The Watcher is reached as a service, so a watch should be finished before
 * the next one starts.
 */
#include "tests/scenes/vehicles/MotionWatch.h"

#include "client/world/Entity.h"
#include "engine/async/Time.h"
#include "engine/scene/SceneObject.h"
#include "tests/scenes/support/OtherClient.h"

#include <algorithm>

namespace Quarro::Testing::MotionWatch {
namespace {

/// A longer frame spans several steps, with as many velocities.
constexpr float LongestJudgedFrame = 0.05f;

class Watcher final : public Component, public Service<Watcher> {
public:
    explicit Watcher(Entity& entity) : Seen{.Position = entity.Object().Position()}, m_Entity(&entity) {}

    Report Seen;
    std::vector<float> Jolts;

    void OnLateUpdate() override
    {
        const Vec3 position = m_Entity->Object().Position();
        // The exchange stores the new position and yields the old one, so Seen.Position is always
        // that of the latest frame.
        const Vec3 moved = position - std::exchange(Seen.Position, position);
        Seen.Travelled += glm::length(moved);
        // Long frames still count towards the distance, just not towards the jolts.
        if (Time::Delta() < LongestJudgedFrame)
            Jolts.push_back(glm::distance(moved, m_Entity->Velocity() * Time::Delta()));
    }

private:
    Handle<Entity> m_Entity;
};

} // namespace

void Start(Entity& entity)
{
    entity.Object().AddComponent<Watcher>(entity);
}

Report FinishIn(OtherClient& client)
{
    const std::vector<float> numbers = client.Run([](GameClient& game) {
        std::vector<float>& jolts = Watcher::Get().Jolts;
        std::ranges::sort(jolts);
        Report seen = Watcher::Get().Seen;
        // Of 100 sorted samples this takes index 95, leaving the four largest out. Without a
        // single sample, at() throws.
        seen.Jolt = jolts.at(jolts.size() * 19 / 20);
        Watcher::Get().Destroy();
        game.Tick();
        // The order has to match the one in which the numbers are put back into a Report below.
        return std::vector{seen.Travelled, seen.Jolt, seen.Position.x, seen.Position.y, seen.Position.z};
    });
    return {numbers[0], numbers[1], {numbers[2], numbers[3], numbers[4]}};
}

} // namespace Quarro::Testing::MotionWatch
