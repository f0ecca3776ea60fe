#pragma once

#include "client/players/abilities/AbilityList.h"
#include "client/players/rig/Bone.h"
#include "client/players/rig/PadKeys.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quarro {

class AnimationMixer;
class Animator;
class ICharacterMovement;
class KinematicCharacterMovement;
class RigidBody;
class SimpleCharacterMovement;
struct AvatarMask;

namespace Definitions {
class PedDefinition;
}
namespace Players {
class Player;
}

/// The rig of a pedestrian: its bones, animation layers, sync keys, abilities and mover.
///
/// It goes on the actor's object once the model hangs below that and an `AnimationMixer` sits on it; `Setup` follows
/// at once. The rig, the mixer and the components that `Setup` adds are to be destroyed together. Main thread.
class Character : public Component {
public:
    static constexpr float DefaultRadius = 0.35f;
    static constexpr float StandingHeight = 1.8f;
    static constexpr float HeightCenterOffset = 1.0f;

    /// Set before `Setup`: the character then has a kinematic body and no mover.
    bool SimpleMovement = false;
    /// Suppresses jumping. On a remote character it lasts until the jump key is released.
    bool IgnoreJump = false;
    /// Whether a ledge may be caught; a jump allows it.
    bool IsClimbAvailable = false;
    /// Whether the clips' root motion moves and turns the character. All abilities share these.
    bool UseRootMotionPosition = true;
    bool UseRootMotionRotation = false;
    /// Whether an ability has moved or turned the character in this physics step.
    bool IsPositionUpdated = false;
    bool IsRotationUpdated = false;
    /// Where it wants to go, in world space; the length is the share of its speed.
    Vec3 MovementDirection{0.0f};

    PadKeyStates Keys;
    /// The keys that the last `SetKeys` reported down: only ever `KEY_FIRE`.
    std::vector<PadKeys> KeysDown;

    /// Raised by the actor when it has swapped the model.
    Event<> OnModelChanged;

    /// Makes the abilities, the rigid body and the mover.
    void Setup();
    /// Whether the abilities have been set going, which happens before the rig's first frame.
    bool Started() const { return m_Started; }

    // Who it is

    /// Null for a server actor.
    Players::Player* Player() const;
    /// These three are false without a player.
    bool IsLocal() const { return m_IsLocal; }
    bool IsRemote() const { return m_IsRemote; }
    bool IsFreezed() const;
    const Definitions::PedDefinition& ModelInfo() const { return *m_ModelInfo; }
    void SetModelInfo(const Definitions::PedDefinition& modelInfo) { m_ModelInfo = &modelInfo; }

    // Its body

    /// Null when the model lacks the bone.
    SceneObject* BoneTransform(Bone bone) const;
    /// On the model's object; null when the model has none.
    Animator* ModelAnimator() const;
    AnimationLayer& MainLayer() const { return *m_MainLayer; }
    AnimationLayer& UpperBodyLayer() const { return *m_UpperBodyLayer; }
    AnimationLayer& HandsLayer() const { return *m_HandsLayer; }
    RigidBody& Body() const;

    // Moving

    /// Null with simple movement.
    ICharacterMovement* Movement() const { return m_Movement; }
    bool IsMoverRunning() const;
    /// Each from -1 to 1, relative to the camera.
    void SetMovementInput(float horizontal, float vertical) { m_MovementInput = {horizontal, vertical}; }
    bool IsMoving() const;
    /// Gives the mover the capsule of someone standing.
    void SetDefaultDimensions();
    /// The upright rotation that faces a point.
    Quat GetTargetRotation(Vec3 position) const;

    /// The last frame's root motion: as a velocity in world space, and as a turn.
    Vec3 RootMotionDeltaPosition() const { return m_RootMotionDeltaPosition; }
    Quat RootMotionDeltaRotation() const { return m_RootMotionDeltaRotation; }
    /// For `RootMotionRedirect`.
    void OnAnimatorMove();
    void OnAnimatorIK(int layerIndex) { m_Abilities.OnAnimatorIK(layerIndex); }

    // Abilities. A null ability is refused, and one that the rig lacks counts as inactive.

    bool TryStartAbility(Ability* ability, bool ignorePriority = false, bool ignoreCanStartCheck = false);
    bool TryStopAbility(Ability* ability, bool force = false) { return m_Abilities.TryStop(ability, force); }
    const std::vector<Ability*>& ActiveAbilities() const { return m_Abilities.Active(); }

    /// The first that is a `T` and has that index; -1 matches any.
    template <class T>
    T* GetAbility(int index = -1) const
    {
        return m_Abilities.Find<T>(index);
    }

    template <class T>
    bool StartAbility()
    {
        return TryStartAbility(GetAbility<T>());
    }

    template <class T>
    bool StopAbility(bool force = false)
    {
        return TryStopAbility(GetAbility<T>(), force);
    }

    /// Whether one of these classes is active.
    template <class... Kinds>
    bool IsAbilityTypeActive() const
    {
        return std::ranges::any_of(ActiveAbilities(), &Ability::Is<Kinds...>);
    }

    // Sync keys. One that an ability sets lasts until the next record is built, and so does a click of the fire
    // control that was let go before any record was.

    std::uint16_t GetKeys() const;
    /// 1 for yes, 2 for no, 3 for back, 0 for none. Reading a key releases it.
    std::uint8_t GetExtendedKeys();
    /// Takes a received key word.
    void SetKeys(std::uint16_t keys);
    /// Releases every key, then reads those that follow a held control.
    void ResetKeys();
    void UpdateKeys();

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnAfterStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

protected:
    /// The definition must outlive the rig.
    explicit Character(const Definitions::PedDefinition& modelInfo) : m_ModelInfo(&modelInfo) {}

    /// Works out `MovementDirection`, once in each physics step.
    virtual void UpdateDirection() {}
    Vec2 MovementInput() const { return m_MovementInput; }

private:
    void AddLayers();
    void FindBones();
    void AddMover();
    void Move();

    Handle<Players::Player> m_Player;
    bool m_IsLocal = false;
    bool m_IsRemote = false;
    bool m_Started = false;
    /// Whether the fire control has been held at some frame since the keys were last reset.
    bool m_WasFirePressed = false;
    const Definitions::PedDefinition* m_ModelInfo;

    Handle<AnimationMixer> m_Mixer;
    /// Held so that the next rig finds them loaded.
    std::shared_ptr<const AvatarMask> m_UpperBodyMask;
    std::shared_ptr<const AvatarMask> m_HandsMask;
    AnimationLayer* m_MainLayer = nullptr;
    AnimationLayer* m_UpperBodyLayer = nullptr;
    AnimationLayer* m_HandsLayer = nullptr;
    std::array<Handle<SceneObject>, BoneCount> m_BoneTransforms;

    Handle<RigidBody> m_Body;
    /// The mover, and the same under whichever of the two types it has.
    ICharacterMovement* m_Movement = nullptr;
    KinematicCharacterMovement* m_KinematicMovement = nullptr;
    SimpleCharacterMovement* m_SimpleMovement = nullptr;
    Vec2 m_MovementInput{0.0f};
    Vec3 m_RootMotionDeltaPosition{0.0f};
    Quat m_RootMotionDeltaRotation{};

    AbilityList m_Abilities;
};

} // namespace Quarro
