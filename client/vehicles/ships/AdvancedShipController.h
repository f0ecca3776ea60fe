#pragma once

#include "client/vehicles/BaseVehicle.h"
#include "client/vehicles/ships/Anchor.h"
#include "client/vehicles/ships/Engine.h"
#include "client/vehicles/ships/Rudder.h"
#include "client/vehicles/ships/input/ShipInputHandler.h"

#include <vector>

namespace Brinecraft::Keelworks::ShipController {

enum class MultiplayerInstanceType { Local, Remote };

/// A vehicle that is pushed by screws and steered by turning them. Floating is left to its buoyancy.
/// Angles are degrees and torques newton metres. Main thread only.
class AdvancedShipController : public Quarro::Vehicles::Controllers::BaseVehicle {
public:
    ShipInputHandler input;
    /// Run `OnStart` again after adding to these two.
    std::vector<Engine> engines;
    std::vector<Rudder> rudders;
    Quarro::Handle<ShipController::Anchor> Anchor;
    bool dropAnchorWhenInactive = true;
    bool weighAnchorWhenActive = true;

    /// Only a rising bow and a rising right side are pushed back.
    bool stabilizeRoll = false;
    bool stabilizePitch = false;
    /// From this angle on the torque is full.
    float maxStabilizationTorqueAngle = 20.0f;
    float rollStabilizationMaxTorque = 3000.0f;
    float pitchStabilizationMaxTorque = 0.0f;

    Quarro::Event<> onSleep;
    Quarro::Event<> onWake;
    Quarro::Event<> onSetMultiplayerInstanceType;

    /// A sleeping ship only floats.
    bool IsAwake() const { return _isAwake; }
    virtual void Sleep();
    virtual void Wake();
    virtual void SetMultiplayerInstanceType(MultiplayerInstanceType instanceType);

    /// Metres per second.
    float SpeedSigned() const { return LocalForwardVelocity; }
    float SpeedKnots() const;
    /// Positive with the right side up.
    float GetRollAngle() const;
    /// Positive with the bow up.
    float GetPitchAngle() const;
    /// Into (-180, 180].
    static float WrapAngle(float angle) { return Quarro::Math::DeltaAngle(0.0f, angle); }

    void SetUseInput(bool status) override;

    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    void WorkAnchor();
    void Stabilize() const;
    /// -1 when capsized, else 1.
    float UprightSign() const;

    bool _isAwake = true;
    bool _usesInput = false;
};

} // namespace Brinecraft::Keelworks::ShipController
