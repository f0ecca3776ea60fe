#pragma once

#include "client/players/abilities/Ability.h"

#include <bitset>
#include <memory>
#include <vector>

namespace Quarro {

/// A character's abilities in order of priority, and the rules by which they start and stop.
/// Any hook may start and stop abilities: a pass visits those that were active when it began and still are.
class AbilityList {
public:
    static constexpr std::size_t MaxAbilities = 32;

    AbilityList() = default;
    /// Each ability knows its list.
    AbilityList(const AbilityList&) = delete;
    AbilityList& operator=(const AbilityList&) = delete;

    /// Appends an ability, of lower priority than those before it.
    template <class T>
    void Add(Character& character)
    {
        Add(character, std::make_unique<T>());
    }

    /// Throws past `MaxAbilities`.
    void Add(Character& character, std::unique_ptr<Ability> ability);

    /// The first that is a `T` and has that index; -1 matches any.
    template <class T>
    T* Find(int index = -1) const
    {
        for (const std::unique_ptr<Ability>& ability : m_Abilities) {
            if (T* match = dynamic_cast<T*>(ability.get()); match && (index == -1 || index == ability->Index()))
                return match;
        }
        return nullptr;
    }

    /// In order of priority. Copy it to walk it while starting or stopping.
    const std::vector<Ability*>& Active() const { return m_ActiveAbilities; }

    bool TryStart(Ability* ability, bool ignorePriority, bool ignoreCanStartCheck);
    bool TryStop(Ability* ability, bool force);

    void Start();
    /// Makes the automatic stops and starts, and updates what is active.
    void Update();
    void LateUpdate();
    void FixedUpdate();
    void Move(float deltaTime);
    void OnAnimatorIK(int layerIndex);
    void CharacterDisabled();

private:
    friend class Ability;

    template <class Visit>
    void ForEachActive(Visit visit);

    /// Stops the exclusive abilities that `starting` outranks. False when one keeps it from starting.
    bool MakeWayFor(const Ability& starting);
    void StopThoseDisplacedBy(const Ability& starting);
    void Renumber();
    void NoteStartType(const Ability& ability);

    std::vector<std::unique_ptr<Ability>> m_Abilities;
    std::vector<Ability*> m_ActiveAbilities;
    // By index. In a crowd each ability is a line of memory of its own, so the update looks only at those that are
    // active or start by themselves, and finds which they are here.
    std::bitset<MaxAbilities> m_IsActive;
    std::bitset<MaxAbilities> m_StartsByItself;
};

} // namespace Quarro
