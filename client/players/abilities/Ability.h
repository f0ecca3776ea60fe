#pragma once

#include "client/players/abilities/AbilityAttributes.h"
#include "engine/animation/AnimationLayer.h"
#include "engine/base/CacheLine.h"
#include "engine/base/Event.h"
#include "engine/base/LineHeap.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quarro {

class AbilityList;
class Character;
class ICharacterMovement;
class InputAction;
class SceneObject;

/// One thing that a character can do. It belongs to one rig and lives as long as that; its place in the rig's list is
/// its priority, 0 being the highest. An exclusive ability ends the exclusive ones of lower priority and keeps them
/// from starting; a concurrent one runs beside the others. Every start and stop goes through the rig. Main thread.
class alignas(CacheLineBytes) Ability : public LineHeapAllocated {
public:
    using InputActions = std::vector<InputAction*>;

    virtual ~Ability() = default;
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;

    // An ability may change these while it runs; what its class declares is restored at its next start.
    AbilityStopType StopType = AbilityStopType::Manual;
    bool UseGravity = true;
    bool UsePositionInput = true;
    bool UseRotationInput = true;

    AbilityStartType StartType() const { return m_StartType; }
    /// Like the fields above, it may change while the ability runs, and what its class declares is restored at its
    /// next start. The rig hears of each change: it looks at an ability that is not active only when it starts by
    /// itself.
    void SetStartType(AbilityStartType type);

    Character& Owner() const { return *m_Character; }
    int Index() const { return m_Index; }
    /// Its place among the active abilities, or -1.
    int ActiveIndex() const { return m_ActiveIndex; }
    bool IsActive() const { return m_ActiveIndex != -1; }

    /// Whether it is one of these classes.
    template <class... Kinds>
    bool Is() const
    {
        return (... || (dynamic_cast<const Kinds*>(this) != nullptr));
    }

    bool IsEnabled() const { return m_Enabled; }
    /// A disabled ability is stopped by force and cannot start.
    void Enable(bool enabled);

    /// These ask the rig, and tell whether it did so.
    bool StartAbility();
    bool StopAbility(bool force = false);

    virtual bool IsConcurrent() const { return false; }
    /// Between two abilities that both say so, priority does not count.
    virtual bool IgnorePriority() const { return false; }

protected:
    /// Seconds; most clips fade in and out over this time.
    static constexpr float DefaultFade = 0.25f;
    /// Degrees per second.
    static constexpr float RotationSpeed = 360.0f;

    explicit Ability(const AbilityAttributes& defaults) : m_Defaults(defaults) {}

    // Setting up and tearing down

    /// Once, before the rig's first frame, when all its abilities exist.
    virtual void Start() {}
    /// For the local player's abilities that start or stop by `ButtonDown`.
    virtual void StartInputRegistration(InputActions& /*actions*/) {}
    virtual void StopInputRegistration(InputActions& /*actions*/) {}
    virtual void SetEnabled(bool /*enabled*/) {}
    /// The rig is going out of the world while this ability is active; no further hook may come.
    virtual void CharacterDisabled() {}

    // Starting and stopping, in the order in which they are asked

    virtual bool CanStartAbility() { return true; }
    virtual bool ShouldBlockAbilityStart(const Ability& /*startingAbility*/) const { return false; }
    virtual bool ShouldStopActiveAbility(const Ability& /*activeAbility*/) const { return false; }
    virtual bool AbilityWillStart() { return true; }
    virtual void AbilityStarted() {}
    virtual void WillTryStopAbility() {}
    virtual bool CanStopAbility() const { return true; }
    virtual bool CanForceStopAbility() const { return true; }
    virtual void AbilityStopped(bool /*force*/) {}

    // While active

    /// Once a frame. The base moves a character that has no running mover by its root motion.
    virtual void Update();
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnAnimatorIK(int /*layerIndex*/) {}

    /// In each physics step, the active ability of highest priority that says so moves, or turns, the character.
    virtual bool IsUpdatePosition() const { return true; }
    virtual bool IsUpdateRotation() const { return true; }
    /// The base follows root motion, or else the local player's input.
    virtual void UpdatePosition(float deltaTime);
    virtual void UpdateRotation(float deltaTime);
    /// Every active ability applies its own gravity, and to the local player its own drag (per second).
    virtual void ApplyGravity();
    virtual float GetDragForce() const;

    // The character

    bool IsLocalPlayer() const;
    SceneObject& Object() const;
    /// Throws for a character with simple movement, which has no mover.
    ICharacterMovement& Mover() const;

    // Clips. An ability plays through these, so that the rig can tell its own changes from those of others.

    /// On the main layer unless another is given. A missing clip plays nothing and gives null.
    StateRef Play(const ClipRef& clip, float fadeSeconds = DefaultFade, PlayFrom from = PlayFrom::Current);
    StateRef Play(AnimationLayer& layer, const ClipRef& clip, float fadeSeconds = DefaultFade,
                  PlayFrom from = PlayFrom::Current);
    StateRef Play(StateRef blend, float fadeSeconds = DefaultFade);
    void FadeOut(AnimationLayer& layer, float fadeSeconds = DefaultFade);

    /// Runs `step` when the state reaches a normalised time, unless the ability has stopped by then; for a null state,
    /// at once. If another ability takes the clip away first, this one is stopped rather than left waiting.
    void OnClipTime(const StateRef& state, float normalizedTime, std::function<void()> step);
    void StopAtClipTime(const StateRef& state, float normalizedTime = 1.0f);

private:
    friend class AbilityList;

    /// One spell of being active. Clip events hold it weakly, and so fall silent when it ends.
    struct Run {
        bool IsChangingOwnClip = false;
        bool HasLostClip = false;
    };

    void Initialize(Character& character, int index);
    void ListenToInput();
    void Begin();
    void End(bool force);
    void Move(float deltaTime);
    void ChangeOwnClip(const std::function<void()>& change);

    // The list reads these and the kind of stop of each ability that it looks at in a frame: they share a line.
    Character* m_Character = nullptr;
    AbilityStartType m_StartType = AbilityStartType::Automatic;
    int m_Index = -1;
    int m_ActiveIndex = -1;
    bool m_Enabled = true;
    std::shared_ptr<Run> m_Run;
    AbilityList* m_List = nullptr;
    AbilityAttributes m_Defaults;
    Subscriptions m_Input;
};

} // namespace Quarro
