/*
 * Runs a ship from its input, with engines, rudders and an anchor that are set up in OnStart.
 * Input is read once a frame, but acted on in the fixed step, where engines come first, then
 * rudders, the anchor and a torque worked out from roll and pitch. Sleep and Wake switch that step
 * off and on, and stop or start the engines and work the anchor as the settings ask.
 */
#include "client/vehicles/ships/AdvancedShipController.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Brinecraft::Keelworks::ShipController {

using namespace Quarro;

namespace {

constexpr float KnotsPerMetrePerSecond = 1.944f;

Vec3 Level(const Vec3& direction)
{
    // Dropping the height shortens the vector: a direction that points 60 degrees upwards comes
    // out half as long, which is why Elevation normalizes it.
    return {direction.x, 0.0f, direction.z};
}

/// How far an axis of the ship is lifted from where it would lie if the ship were level.
float Elevation(const Vec3& levelAxis, const Vec3& axis)
{
    return Math::Angle(Math::Normalized(levelAxis), axis) * (axis.y >= 0.0f ? 1.0f : -1.0f);
}

} // namespace

void AdvancedShipController::OnStart()
{
    for (Rudder& rudder : rudders)
        rudder.Initialize(*this);
    for (Engine& engine : engines)
        engine.Initialize(*this);

    Anchor = Object().GetComponent<ShipController::Anchor>();
    if (!Anchor) {
        Log::Warning("Object {} is missing 'Anchor' component which is required for AdvancedShipController to work "
                     "properly.",
                     Object().Name());
        // WorkAnchor uses the anchor without a test, so there has to be one from here on.
        Anchor = &Object().AddComponent<ShipController::Anchor>();
    }
}

void AdvancedShipController::SetUseInput(bool status)
{
    BaseVehicle::SetUseInput(status);
    _usesInput = status;
    // Also when a remote driver leaves, whose steering would otherwise stay.
    if (!status)
        input = {};
}

void AdvancedShipController::OnUpdate()
{
    BaseVehicle::OnUpdate();
    if (_usesInput)
        input.Update();
}

void AdvancedShipController::OnFixedUpdate()
{
    BaseVehicle::OnFixedUpdate();
    if (!_isAwake)
        return;

    for (Engine& engine : engines)
        engine.Update();
    for (Rudder& rudder : rudders)
        rudder.Update();
    if (input.Anchor())
        WorkAnchor();
    // Cleared after use, and here rather than each frame, because frames and fixed steps don't run
    // one to one. An anchor request left standing would drop and weigh it in turn with each step.
    input.SetEngineStartStop(false);
    input.SetAnchor(false);
    Stabilize();
}

void AdvancedShipController::WorkAnchor()
{
    if (Anchor->Dropped)
        Anchor->Weigh();
    else
        Anchor->Drop();
}

void AdvancedShipController::Stabilize() const
{
    Vec3 torque;
    if (stabilizeRoll)
        torque.z = -rollStabilizationMaxTorque * Math::Clamp01(GetRollAngle() / maxStabilizationTorqueAngle);
    if (stabilizePitch)
        torque.x = pitchStabilizationMaxTorque * Math::Clamp01(GetPitchAngle() / maxStabilizationTorqueAngle);
    Body().AddLocalTorque(torque);
}

void AdvancedShipController::Sleep()
{
    _isAwake = false;
    onSleep.Raise();
    // Stopped by hand, since the fixed step no longer updates them once the ship is asleep.
    for (Engine& engine : engines)
        engine.StopEngine();
    if (dropAnchorWhenInactive && Anchor)
        Anchor->Drop();
}

void AdvancedShipController::Wake()
{
    _isAwake = true;
    onWake.Raise();
    for (Engine& engine : engines)
        engine.StartEngine();
    if (weighAnchorWhenActive && Anchor)
        Anchor->Weigh();
}

void AdvancedShipController::SetMultiplayerInstanceType(MultiplayerInstanceType /*instanceType*/)
{
    onSetMultiplayerInstanceType.Raise();
}

float AdvancedShipController::SpeedKnots() const
{
    return Speed() * KnotsPerMetrePerSecond;
}

float AdvancedShipController::GetRollAngle() const
{
    // Positive when the right side is raised, negative when it is lowered.
    return Elevation(glm::cross(Axis::Up, Level(Object().Forward()) * UprightSign()), Object().Right());
}

float AdvancedShipController::GetPitchAngle() const
{
    return Elevation(glm::cross(Level(Object().Right()) * UprightSign(), Axis::Up), Object().Forward());
}

float AdvancedShipController::UprightSign() const
{
    // Turns the level reference round for a capsized ship, so that angles are measured from the
    // nearer level position: a ship rolled by 170 degrees reads 10, and one fully upside down
    // reads 0.
    return Object().Up().y >= 0.0f ? 1.0f : -1.0f;
}

} // namespace Brinecraft::Keelworks::ShipController
