#pragma once

#include "client/players/abilities/Ability.h"
#include "client/players/abilities/drive/DriveState.h"
#include "client/players/abilities/drive/SeatAccess.h"
#include "client/players/abilities/drive/SeatOffsets.h"
#include "client/world/clips/VehicleAnimationGroup.h"
#include "engine/async/RoutineScope.h"
#include "engine/base/Handle.h"

#include <cstdint>

namespace Quarro::Players {
class LocalPlayer;
class Player;
} // namespace Quarro::Players

namespace Quarro::Vehicles {
class VehicleDoor;
}

namespace Quarro {

/// Takes a player from the pavement into a seat, keeps it there and takes it out again, by a chain of clip events.
/// However it stops, the player ends on foot and the vehicle is given back.
///
/// Getting in is in DriveGetIn.cpp; sitting and getting out are in DriveSeated.cpp.
class Drive final : public Ability {
public:
    using Vehicle = SeatAccess::Vehicle;
    using Seat = SeatAccess::Seat;

    /// How far away a vehicle may be chosen, in metres.
    static constexpr float MaxDistanceToVehicle = 10.0f;

    Drive();

    /// What is being entered, used or left; both are null while the ability is idle.
    Vehicle* SelectedVehicle() const;
    Seat* SelectedSeat() const;
    DriveState State() const { return m_DriveState; }
    /// From the walk up until the seat is reached.
    bool IsGettingIn() const;
    bool IsGettingOut() const;

    /// A remote player has begun to enter a vehicle. Ignored while the ability runs.
    void EnterVehicle(std::uint16_t vehicleID, bool isPassenger);
    /// Seats the player without ceremony, as soon as the vehicle exists. It replaces a request that is still waiting.
    void PutInVehicle(std::uint16_t vehicleID, std::uint8_t seat);
    /// Gets out the usual way, once seated.
    void RequestToExitVehicle() { m_RequestToExitVehicle = true; }

private:
    void StartInputRegistration(InputActions& actions) override;
    bool CanStartAbility() override;
    bool ShouldStopActiveAbility(const Ability& activeAbility) const override;
    void AbilityStarted() override;
    void Update() override;
    void AbilityStopped(bool force) override;
    void CharacterDisabled() override;

    // Choosing, taking and giving back the vehicle
    bool ChooseVehicleAndSeat();
    void StartOrForget();
    void ClearSelection();
    Routine WaitAndPutIn(std::uint16_t vehicleID, std::uint8_t seat);
    void ClaimVehicle();
    void SetVehicle();
    void ReleaseVehicle();
    void AttachToSeat();
    void DetachFromSeat();
    /// Until the character stands clear of the vehicle that it has left, the two pass through each other.
    Routine LeaveThrough(Handle<Vehicle> vehicle);
    void SnapToSeat();

    // Getting in
    void PutInDirectly();
    void WalkToSeat();
    void ReachEnteringPoint(bool success);
    void TryDoor();
    void BeginOpeningDoor();
    void FinishOpeningDoor();
    void PassThroughDoor(bool pass);
    void GetIn();
    void PullOntoSeat();
    void FinishGettingIn();
    void CloseDoorFromInside();

    // Sitting and getting out
    void Sit();
    void UpdateSpeedometer();
    void ShowSteering();
    void ExitFromVehicle();
    void ClimbOntoRoof();
    void StepDown();
    void FinishGettingOut();

    Players::Player& Player() const;
    /// Null for a remote player.
    Players::LocalPlayer* LocalPlayer() const;
    Vehicles::VehicleDoor* Door() const;
    SeatOffsets Offsets() const;
    ClipRef Clip(Animation animation) const;
    /// Plays, from its start, the variant of a step for the side in use.
    StateRef PlayStep(Animation leftVariant, float fadeSeconds = DefaultFade);
    void FollowRootMotion(bool follow);

    Handle<Vehicle> m_SelectedVehicle;
    Handle<Seat> m_SelectedSeat;
    /// Set by a put-in: the next start skips the approach and the clips.
    bool m_IsDirectly = false;
    SeatAccess m_Access;
    DriveState m_DriveState = DriveState::Move;

    StateRef m_OpenState;
    StateRef m_GetInState;
    /// What is left of the pull onto the seat, in the seat's axes.
    Vec3 m_GetInPositionOffset{0.0f};
    bool m_IsPassingThroughDoor = false;
    /// The player wants to walk off, and so leaves the door open.
    bool m_WantStopAbility = false;
    bool m_RequestToExitVehicle = false;
    float m_UpdateSpeedDelay = 0.0f;

    Subscription m_ExitAction;
    RoutineScope m_PendingPutIn;
    RoutineScope m_LeavingVehicle;
};

} // namespace Quarro
