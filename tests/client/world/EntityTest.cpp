/*
 * Teleports an entity about a streamed world and checks where it ends up and when it is frozen. A
 * teleport is a task: it freezes the entity, waits for the destination to load, and lets go when
 * it finishes, is overtaken or is dropped. Model 1, placed at (1000, 10, 0), is the one piece of
 * ground the tests put down.
 */
#include "client/world/Entity.h"

#include "engine/physics/Queries.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {
namespace {

class Walker final : public Entity {
    bool IsNeedLoadCollision(const Vec3&, float&) override { return true; }

    // Without a hit the position stays as it was, and the false result tells the caller that no
    // ground was found.
    bool FindGround(Vec3& position) override
    {
        const std::optional<RayHit> hit = Physics::CastRay(position, Axis::Down);
        position = hit ? hit->Point : position;
        return hit.has_value();
    }
};

class EntityTest : public WorldFixture {
protected:
    EntityTest()
    {
        Define(1);
        Place(1, {1000, 10, 0});
    }

    Vec3 Position() const { return m_Walker->Object().Position(); }

    Handle<Walker> m_Walker = &SceneObject::Create("Walker").AddComponent<Walker>();
};

TEST_F(EntityTest, ATeleportWaitsFrozenForTheGroundAndAlwaysEnds)
{
    Task<void> teleport = m_Walker->SetPosition({1000, 50, 0}, true);
    EXPECT_TRUE(m_Walker->IsFreezed());
    Finish(std::move(teleport));
    EXPECT_FALSE(m_Walker->IsFreezed());
    EXPECT_THAT(Position(), IsNear(Vec3(1000, 10, 0), 0.01f));

    // Neither place has ground, so the teleport must end at the very point asked for. The second
    // request, with NaN and infinity, must leave the entity there.
    for (const Vec3& nowhere : {Vec3(0, 70, 0), Vec3(1e30f, 0, -1e30f)}) {
        Finish(m_Walker->SetPosition(nowhere, true));
        Finish(m_Walker->SetPosition({std::nanf(""), 0, Math::Infinity}, true));
        EXPECT_EQ(Position(), nowhere);
        EXPECT_FALSE(m_Walker->IsFreezed());
    }
}

TEST_F(EntityTest, TheNewestWordOnWhereAnEntityIsHolds)
{
    Task<void> older = m_Walker->SetPosition({5, 0, 0}, false);
    Task<void> newer = m_Walker->SetPosition({1000, 10, 0}, false);
    Finish(std::move(older));
    // The older task has ended, but the newer teleport still holds the entity frozen.
    EXPECT_TRUE(m_Walker->IsFreezed());
    Finish(std::move(newer));
    EXPECT_EQ(Position(), Vec3(1000, 10, 0));

    Task<void> overtaken = m_Walker->SetPosition({7, 0, 0}, false);
    m_Walker->AbandonTeleports();
    Finish(std::move(overtaken));
    // The discarded task is destroyed at the end of this statement, which gives the teleport up
    // before it can move the entity to (9, 0, 0).
    static_cast<void>(m_Walker->SetPosition({9, 0, 0}, false));
    LetStream();
    EXPECT_EQ(Position(), Vec3(1000, 10, 0));
    EXPECT_FALSE(m_Walker->IsFreezed());
}

TEST_F(EntityTest, DestroyingAnEntityEndsItsTeleportAndReleasesTheDestination)
{
    const std::size_t objectsBefore = Scene::Get().ObjectCount();
    Task<void> teleport = m_Walker->SetPosition({1000, 50, 0}, true);
    m_Walker->Object().Destroy();

    Finish(std::move(teleport));
    LetStream();
    // One less is the walker itself, so nothing loaded for the destination may be left behind.
    EXPECT_EQ(Scene::Get().ObjectCount(), objectsBefore - 1);
}

TEST_F(EntityTest, OnlyAccumulatedFreezeReasonsAreCounted)
{
    for (const bool accumulated : {false, true}) {
        m_Walker->ToggleFreeze("RPC", true, accumulated);
        m_Walker->ToggleFreeze("RPC", true, accumulated);
        m_Walker->ToggleFreeze("Other", false, accumulated);
        // Two freezes for "RPC" against one release: counted, one remains and the entity stays
        // frozen; uncounted, the single release clears both. Releasing "Other" takes nothing from
        // "RPC".
        m_Walker->ToggleFreeze("RPC", false, accumulated);
        EXPECT_EQ(m_Walker->IsFreezed(), accumulated);
    }
}

} // namespace
} // namespace Quarro::Testing
