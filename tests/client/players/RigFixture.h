#pragma once

#include "client/players/LocalPlayer.h"
#include "client/players/RemotePlayer.h"
#include "client/players/abilities/Moving.h"
#include "client/players/movement/ICharacterMovement.h"
#include "client/players/rig/Character.h"
#include "engine/animation/AnimationSystem.h"
#include "tests/client/vehicles/VehicleFixture.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Quarro::Testing {

/// The sandbox's people and vehicles on level ground. The local player stands at the origin and faces +z, with the
/// camera behind and the keyboard live.
class RigFixture : public VehicleFixture {
protected:
    RigFixture();

    static Players::LocalPlayer& Local();
    static Character& Rig() { return *Local().Controller(); }
    static Vec3 Feet() { return Local().Object().Position(); }

    template <class... Kinds>
    static bool Is()
    {
        return Rig().IsAbilityTypeActive<Kinds...>();
    }

    /// Each waits until the character stands.
    void StandAt(Vec3 position, float yaw = 0.0f);
    Players::RemotePlayer& AddRemote(Vec3 position);
    /// An NPC has simple movement; another actor has a mover.
    Entities::Actor& AddActor(Vec3 position, bool isNpc);

    void Tap(Key key);
    void Hold(MouseButton button, bool isDown = true);
    /// Whether the local player comes to be on foot, and the forward key then moves it.
    bool CanWalk();

    AnimationSystem m_Animation;

private:
    void LoadPeople();
    void WaitUntilStanding(const Entities::Actor& actor);

    std::uint16_t m_LastID = 100;
};

} // namespace Quarro::Testing
