/*
 * Runs one engine of a ship per physics step: the switch drives a state, the state and the
 * throttle set a target for the screw's speed, and the smoothed speed gives thrust, propeller spin
 * and sound. The order inside a step matters, since the target and the sounds depend on the state
 * just updated. Input, speed, body and transform all come from the ship that `Initialize` stores,
 * so that call has to precede every update. Sounds are chosen anew at each step from the state.
 */
#include "client/vehicles/ships/Engine.h"

#include "client/vehicles/ships/AdvancedShipController.h"
#include "client/world/water/WaterArea.h"
#include "engine/async/Time.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/sound/AudioSource.h"

namespace Brinecraft::Keelworks::ShipController {

using namespace Quarro;

namespace {

/// The share of its top speed that the engine gains only as the ship gathers way.
constexpr float WayShare = 0.3f;
constexpr float DegreesPerSecondPerRPM = 6.0012f;

void KeepPlaying(const Handle<AudioSource>& source)
{
    // Asked for at every step, so a source that is already playing is left to run on.
    if (source && !source->IsPlaying())
        source->Play();
}

void Silence(const Handle<AudioSource>& source)
{
    if (source)
        source->Stop();
}

} // namespace

void Engine::Initialize(AdvancedShipController& sc)
{
    _sc = &sc;
    // Matching the two flags hides the switch from `UpdateState`, which would otherwise see it
    // turn on and begin a start.
    _wasOn = isOn;
    _engineState = isOn ? State::On : State::Off;
    SoundInit();
}

void Engine::StopEngine()
{
    isOn = false;
    StopAll();
}

void Engine::Update()
{
    if (_sc->input.EngineStartStop()) {
        if (isOn)
            StopEngine();
        else
            StartEngine();
    }
    UpdateState();

    const bool isSubmerged = Submerged();
    // Smoothing goes on in every state, so the screw also winds down after the engine is switched
    // off.
    _rpm = Math::SmoothDamp(_rpm, TargetRPM(isSubmerged), _spinVelocity, spinUpTime, Time::FixedDelta());
    if (_engineState == State::On) {
        Push(isSubmerged);
        SpinPropellers();
    }
    SoundUpdate();
    // Stored last, so that the next step can tell whether the switch was moved in between, by
    // input or by other code.
    _wasOn = isOn;
}

void Engine::UpdateState()
{
    const double now = Time::UnscaledNow();
    // Switching off during a start skips the stopping phase. This test comes first because the
    // last branch would also match.
    if (_engineState == State::Starting && !isOn) {
        _engineState = State::Off;
    } else if (isOn && !_wasOn) {
        _engineState = State::Starting;
        _startTime = now;
    } else if (!isOn && _wasOn) {
        _engineState = State::Stopping;
        _stopTime = now;
    }

    if (_engineState == State::Stopping && now > _stopTime + stopDuration)
        _engineState = State::Off;
    else if (_engineState == State::Starting && now > _startTime + startDuration)
        _engineState = State::On;
}

float Engine::Throttle() const
{
    switch (throttleBinding) {
    case ThrottleBinding::Throttle2:
        return _sc->input.Throttle2();
    case ThrottleBinding::Throttle3:
        return _sc->input.Throttle3();
    case ThrottleBinding::Throttle4:
        return _sc->input.Throttle4();
    default:
        return _sc->input.Throttle();
    }
}

float Engine::TargetRPM(bool isSubmerged) const
{
    if (_engineState != State::On)
        return _engineState == State::Starting ? startingRPM : 0.0f;
    // In the air nothing holds the screw back.
    if (!isSubmerged)
        return maxRPM;

    // The speed sets how much of the last 30% is available. Full throttle at rest asks for 6000 *
    // 0.7 = 4200, and at `maxSpeed` for the full 6000. No throttle gives 0, which the clamp lifts
    // to the idle 800.
    const float way = maxSpeed != 0.0f ? _sc->Speed() / maxSpeed : 0.0f;
    return Math::Clamp(maxRPM * std::abs(Throttle()) * (WayShare * way + 1.0f - WayShare), minRPM, maxRPM);
}

void Engine::Push(bool isSubmerged)
{
    Thrust = 0.0f;
    const float throttle = Throttle();
    const bool bites = isSubmerged || applyThrustWhenAboveWater;
    // The zero checks also guard the divisions below. `RPM()` never reads below `minRPM`, so an
    // idling screw gives no thrust.
    if (!bites || maxRPM == 0.0f || maxSpeed == 0.0f || throttle == 0.0f || RPM() <= minRPM + 1.0f)
        return;

    const float gear = throttle < 0.0f ? -reverseThrustCoefficient : 1.0f;
    // Full reverse from rest at 4200 RPM gives -0.3 * 0.7 * 1 * 5000 = -1050 N. With the default
    // curve the thrust fades to nothing at `maxSpeed`.
    Thrust = gear * (_rpm / maxRPM) * thrustCurve.Evaluate(_sc->Speed() / maxSpeed) * maxThrust;
    _sc->Body().AddForceAtPosition(ThrustDirection() * Thrust, ThrustPosition());
}

void Engine::SpinPropellers() const
{
    const float sense = rotationDirection == RotationDirection::Right ? -1.0f : 1.0f;
    const float degrees = sense * _rpm * propellerRpmRatio * DegreesPerSecondPerRPM * Time::FixedDelta();
    for (const Handle<SceneObject>& propeller : propellersTransform) {
        if (propeller)
            propeller->SetLocalRotation(
                glm::normalize(propeller->LocalRotation() * Math::AngleAxis(degrees, Axis::Forward)));
    }
}

float Engine::RPM() const
{
    return Math::Clamp(_rpm, minRPM, maxRPM);
}

float Engine::RpmPercent() const
{
    return maxRPM != 0.0f ? Math::Clamp01((RPM() - minRPM) / maxRPM) : 0.0f;
}

bool Engine::Submerged() const
{
    const Vec3 screw = ThrustPosition();
    // Without a water area the screw counts as being in the air.
    return Water && screw.y <= Water->WaveHeight(screw);
}

Vec3 Engine::ThrustPosition() const
{
    return _sc->Object().TransformPoint(thrustPosition);
}

Vec3 Engine::ThrustDirection() const
{
    // Only the direction turns with the rudder; the point of thrust stays fixed to the hull.
    const SceneObject& mount = rudderTransform ? *rudderTransform : _sc->Object();
    return Math::Normalized(mount.TransformDirection(thrustDirection));
}

void Engine::SoundInit() const
{
    if (runningSource)
        runningSource->Loop = true;
    if (startingSource)
        startingSource->Loop = false;
    if (stoppingSource)
        stoppingSource->Loop = false;
}

void Engine::SoundUpdate() const
{
    if (!runningSource) {
        Log::Warning("No AudioSource assigned to Running Source field of object {}", _sc->Object().Name());
        return;
    }

    // Set before the switch, because `PlayStarting` may replace this volume with its fade.
    runningSource->Pitch = pitch + RpmPercent() * pitchRange;
    runningSource->Volume = volume + RpmPercent() * volumeRange;
    switch (_engineState) {
    case State::On:
        PlayRunning();
        break;
    case State::Off:
        StopAll();
        break;
    case State::Starting:
        PlayStarting();
        break;
    case State::Stopping:
        PlayStopping();
        break;
    }
}

void Engine::PlayRunning() const
{
    Silence(stoppingSource);
    KeepPlaying(runningSource);
}

void Engine::PlayStarting() const
{
    Silence(stoppingSource);
    if (startingSource) {
        Silence(runningSource);
        KeepPlaying(startingSource);
        return;
    }
    // With no starting sound, the running one fades in instead: 0.65 s into a start of 1.3 s it
    // plays at half of `volume`, 0.1.
    KeepPlaying(runningSource);
    const auto seconds = static_cast<float>(Time::UnscaledNow() - _startTime);
    runningSource->Volume = volume * Math::InverseLerp(0.0f, startDuration, seconds);
}

void Engine::PlayStopping() const
{
    Silence(startingSource);
    Silence(runningSource);
    KeepPlaying(stoppingSource);
}

void Engine::StopAll() const
{
    Silence(runningSource);
    Silence(startingSource);
    Silence(stoppingSource);
}

} // namespace Brinecraft::Keelworks::ShipController
