/*
 * Keeps a character's abilities in order of priority and decides which of them run. Starts and
 * stops go through TryStart and TryStop, which bring the sorted active list, the bits by index and
 * each ability's active place into step before Begin or End is called. The hooks asked on the way
 * may start or stop abilities themselves, so a pass over the active ones walks a snapshot and
 * looks again before each call.
 */
#include "client/players/abilities/AbilityList.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace Quarro {

template <class Visit>
void AbilityList::ForEachActive(Visit visit)
{
    // The copy keeps out abilities that start during the pass; the second test skips those that
    // have stopped since.
    const std::bitset<MaxAbilities> wasActive = m_IsActive;
    for (std::size_t index = 0; index < m_Abilities.size(); ++index) {
        if (wasActive[index] && m_Abilities[index]->IsActive())
            visit(*m_Abilities[index]);
    }
}

void AbilityList::Add(Character& character, std::unique_ptr<Ability> ability)
{
    if (m_Abilities.size() == MaxAbilities)
        throw std::length_error(fmt::format("a rig holds at most {} abilities", MaxAbilities));
    const auto index = static_cast<int>(m_Abilities.size());
    ability->m_List = this;
    m_Abilities.emplace_back(std::move(ability))->Initialize(character, index);
}

bool AbilityList::TryStart(Ability* ability, bool ignorePriority, bool ignoreCanStartCheck)
{
    if (!ability || ability->IsActive() || !ability->IsEnabled())
        return false;
    if (!ignoreCanStartCheck && !ability->CanStartAbility())
        return false;
    // Ignoring priority skips the blocking hooks too. What the starting ability itself wants
    // stopped is still stopped.
    if (!ignorePriority && !MakeWayFor(*ability))
        return false;
    StopThoseDisplacedBy(*ability);
    // The stops above run hooks that may have started this very ability, and it must not enter the
    // list twice. If AbilityWillStart refuses, what was stopped stays stopped.
    if (ability->IsActive() || !ability->AbilityWillStart())
        return false;

    // Finds the first active ability with a higher index: with 2 and 7 active, 5 goes between them
    // and gets active place 1.
    m_ActiveAbilities.insert(std::ranges::upper_bound(m_ActiveAbilities, ability->Index(), {}, &Ability::Index),
                             ability);
    m_IsActive.set(static_cast<std::size_t>(ability->Index()));
    Renumber();
    ability->Begin();
    return true;
}

bool AbilityList::TryStop(Ability* ability, bool force)
{
    if (!ability || !ability->IsActive())
        return false;
    ability->WillTryStopAbility();
    if (!(force ? ability->CanForceStopAbility() : ability->CanStopAbility()))
        return false;

    // All records are changed before End, so whatever it calls already finds the ability inactive.
    std::erase(m_ActiveAbilities, ability);
    m_IsActive.reset(static_cast<std::size_t>(ability->Index()));
    ability->m_ActiveIndex = -1;
    Renumber();
    ability->End(force);
    return true;
}

void AbilityList::Start()
{
    for (const std::unique_ptr<Ability>& ability : m_Abilities)
        ability->Start();
}

void AbilityList::Update()
{
    // One that is neither has nothing to do: it has no run while it is not active.
    for (std::size_t index = 0; index < m_Abilities.size(); ++index) {
        if (!m_IsActive[index] && !m_StartsByItself[index])
            continue;
        const std::unique_ptr<Ability>& ability = m_Abilities[index];
        if (ability->m_Run && ability->m_Run->HasLostClip)
            TryStop(ability.get(), true);

        // Asked after the forced stop, so an automatic ability that has just lost its clip may
        // start again in the same frame.
        if (ability->IsActive()) {
            if (ability->StopType == AbilityStopType::Automatic)
                TryStop(ability.get(), false);
            // Runs even if the automatic stop has just succeeded, so an override must cope with
            // being inactive.
            ability->Update();
        } else if (ability->StartType() == AbilityStartType::Automatic) {
            TryStart(ability.get(), false, false);
        }
    }
}

void AbilityList::LateUpdate()
{
    ForEachActive([](Ability& ability) { ability.LateUpdate(); });
}

void AbilityList::FixedUpdate()
{
    ForEachActive([](Ability& ability) { ability.FixedUpdate(); });
}

void AbilityList::Move(float deltaTime)
{
    ForEachActive([deltaTime](Ability& ability) { ability.Move(deltaTime); });
}

void AbilityList::OnAnimatorIK(int layerIndex)
{
    ForEachActive([layerIndex](Ability& ability) { ability.OnAnimatorIK(layerIndex); });
}

void AbilityList::CharacterDisabled()
{
    ForEachActive([](Ability& ability) { ability.CharacterDisabled(); });
}

bool AbilityList::MakeWayFor(const Ability& starting)
{
    bool isRefused = false;
    if (!starting.IsConcurrent()) {
        ForEachActive([&](Ability& active) {
            if (isRefused)
                return;
            const bool bothIgnorePriority = active.IgnorePriority() && starting.IgnorePriority();
            const bool outranks = active.Index() < starting.Index();
            if (active.IsConcurrent()) {
                isRefused = (bothIgnorePriority || outranks) && active.ShouldBlockAbilityStart(starting);
                return;
            }
            // With exclusive abilities, a starting 5 is refused by an active 3 but stops an active
            // 8, unless 8 blocks it. If both ignore priority, only the block counts.
            isRefused = (outranks && !bothIgnorePriority) || active.ShouldBlockAbilityStart(starting);
            if (!isRefused)
                TryStop(&active, true);
        });
    }
    // Asks whatever is still active, so a concurrent ability of lower priority can refuse too, and
    // a concurrent starter, which skipped the pass above, gets its only check here.
    const auto blocks = [&](const Ability* active) { return active->ShouldBlockAbilityStart(starting); };
    return !isRefused && std::ranges::none_of(m_ActiveAbilities, blocks);
}

void AbilityList::StopThoseDisplacedBy(const Ability& starting)
{
    // TryStop erases from the member list, hence the copy. The lowest priority is stopped first.
    const std::vector<Ability*> wasActive = m_ActiveAbilities;
    for (Ability* active : wasActive | std::views::reverse) {
        if (active->IsActive() && starting.ShouldStopActiveAbility(*active))
            TryStop(active, true);
    }
}

void AbilityList::NoteStartType(const Ability& ability)
{
    // Has to follow each change of start type: Update passes over an inactive ability whose bit is
    // clear.
    m_StartsByItself.set(static_cast<std::size_t>(ability.Index()), ability.StartType() == AbilityStartType::Automatic);
}

void AbilityList::Renumber()
{
    for (int place = 0; Ability * ability : m_ActiveAbilities)
        ability->m_ActiveIndex = place++;
}

} // namespace Quarro
