/*
 * Tests how a list of abilities decides what may start, what has to stop for it and what its
 * passes call. The puppets give the answers that a test sets in their fields and count their
 * updates. The fixture adds four of them, the highest priority first, of which the one at index 1
 * can run beside others. Active reads the running ones back as indices.
 */
#include "client/players/abilities/AbilityList.h"

#include "tests/client/players/RigFixture.h"

namespace Quarro::Testing {
namespace {

/// An ability whose answers the test chooses.
struct Puppet final : Ability {
    explicit Puppet(bool isConcurrent)
        : Ability({.DefaultStartType = AbilityStartType::Manual}), Concurrent(isConcurrent)
    {}

    bool IsConcurrent() const override { return Concurrent; }
    // Compares addresses, so a puppet whose pointer is still null blocks nobody; Stops works
    // alike.
    bool ShouldBlockAbilityStart(const Ability& starting) const override { return &starting == Blocks; }
    bool ShouldStopActiveAbility(const Ability& active) const override { return &active == Stops; }
    bool CanForceStopAbility() const override { return !IsStubborn; }
    void Update() override { ++Updates; }

    void LateUpdate() override
    {
        ++LateUpdates;
        if (OnLateUpdate)
            OnLateUpdate();
    }

    using Ability::OnClipTime;
    using Ability::Play;

    bool Concurrent;
    const Ability* Blocks = nullptr;
    const Ability* Stops = nullptr;
    bool IsStubborn = false;
    int Updates = 0;
    int LateUpdates = 0;
    std::function<void()> OnLateUpdate;
};

class AbilityListTest : public RigFixture {
protected:
    Puppet& Add(bool isConcurrent)
    {
        auto puppet = std::make_unique<Puppet>(isConcurrent);
        // Taken before the move: the list gets the pointer, while the object stays where it is.
        Puppet& added = *puppet;
        m_List.Add(Rig(), std::move(puppet));
        return added;
    }

    bool Start(Puppet& ability, bool ignorePriority = false)
    {
        return m_List.TryStart(&ability, ignorePriority, false);
    }

    /// The indices of the active abilities, each of which must know its place.
    std::vector<int> Active() const
    {
        std::vector<int> indices;
        for (const Ability* ability : m_List.Active()) {
            EXPECT_EQ(ability->ActiveIndex(), std::ssize(indices));
            indices.push_back(ability->Index());
        }
        return indices;
    }

    // Has to stand before the puppets, whose initialisers add them to it and so give them the
    // indices 0 to 3.
    AbilityList m_List;
    Puppet& m_High = Add(false);
    Puppet& m_Beside = Add(true);
    Puppet& m_Middle = Add(false);
    Puppet& m_Low = Add(false);
};

TEST_F(AbilityListTest, PriorityAndTheHooksDecideWhatRuns)
{
    EXPECT_TRUE(Start(m_Middle));
    EXPECT_FALSE(Start(m_Middle));
    // Index 3 ranks below the running 2 and is kept out until the caller ignores priority; then
    // both run.
    EXPECT_FALSE(Start(m_Low));
    EXPECT_TRUE(Start(m_Low, true));
    EXPECT_TRUE(Start(m_Beside));
    EXPECT_EQ(Active(), (std::vector{1, 2, 3}));

    EXPECT_TRUE(Start(m_High));
    EXPECT_EQ(Active(), (std::vector{0, 1})) << "both exclusive ones give way";
    EXPECT_EQ(m_Low.ActiveIndex(), -1);

    m_High.IsStubborn = true;
    // Being stubborn refuses the forced stop but not the plain one. A stop of what no longer runs
    // fails.
    EXPECT_FALSE(m_List.TryStop(&m_High, true));
    EXPECT_TRUE(m_List.TryStop(&m_High, false));
    EXPECT_FALSE(m_List.TryStop(&m_High, false));

    m_Beside.Blocks = &m_Low;
    EXPECT_FALSE(Start(m_Low));
    m_Low.Stops = &m_Beside;
    // Beside still blocks Low, but now Low stops it, and index 3 is left alone.
    EXPECT_TRUE(Start(m_Low, true));
    EXPECT_EQ(Active(), (std::vector{3}));

    m_High.Enable(false);
    EXPECT_FALSE(Start(m_High));
    EXPECT_FALSE(m_List.TryStart(nullptr, false, false));
}

TEST_F(AbilityListTest, PassesSurviveStartsAndStopsInTheirMidst)
{
    Start(m_Beside);
    Start(m_Low);
    // Middle outranks Low, so starting it during Beside's turn ends Low before Low's own turn.
    m_Beside.OnLateUpdate = [this] { Start(m_Middle); };
    m_List.LateUpdate();
    EXPECT_EQ(m_Low.LateUpdates, 0) << "stopped before its turn";
    EXPECT_EQ(m_Middle.LateUpdates, 0) << "started after the pass began";

    // An automatic stop still lets the ability have its update in the same pass.
    m_Middle.StopType = AbilityStopType::Automatic;
    m_List.Update();
    EXPECT_FALSE(m_Middle.IsActive());
    EXPECT_EQ(m_Middle.Updates, 1);
}

TEST_F(AbilityListTest, TheUpdateStartsWhatStartsByItselfWhenItWasSetSo)
{
    m_Low.SetStartType(AbilityStartType::Automatic);
    m_List.Update();
    EXPECT_EQ(Active(), (std::vector{3}));
    EXPECT_EQ(m_Low.StartType(), AbilityStartType::Manual) << "its start restored what its class declares";

    m_List.TryStop(&m_Low, false);
    m_List.Update();
    EXPECT_EQ(Active(), std::vector<int>{});

    Start(m_Middle);
    // The declared type is restored at a start, so one set afterwards outlasts the stop and counts
    // in the next update.
    m_Middle.SetStartType(AbilityStartType::Automatic);
    m_List.TryStop(&m_Middle, false);
    m_List.Update();
    EXPECT_EQ(Active(), (std::vector{2})) << "set so while it was active";
}

TEST_F(AbilityListTest, AnAbilityStopsWhenAnotherTakesTheClipThatItWaitsFor)
{
    // Makes a new clip at each call, so a second play replaces the first.
    const auto clip = [] { return std::make_shared<AnimationClip>(AnimationClip{"", 0.1f, false, {}}); };
    int steps = 0;
    const auto playAndWait = [&](Puppet& ability) { ability.OnClipTime(ability.Play(clip()), 1.0f, [&] { ++steps; }); };

    Start(m_Beside);
    playAndWait(m_Beside);
    playAndWait(m_Beside);
    m_List.Update();
    EXPECT_TRUE(m_Beside.IsActive()) << "it replaced its own clip";

    Start(m_Low);
    playAndWait(m_Low);
    m_List.Update();
    EXPECT_EQ(Active(), (std::vector{3}));

    m_List.TryStop(&m_Low, false);
    Start(m_Low);
    // Far longer than the clip's 0.1 seconds, so the event of the earlier run would have had time
    // to fire.
    RunSeconds(0.5f);
    EXPECT_EQ(steps, 0) << "an event from before the stop does nothing";
}

} // namespace
} // namespace Quarro::Testing
