#pragma once

#include "engine/base/Curve.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Quarro {
class AudioSource;
class SceneObject;
class WaterArea;
} // namespace Quarro

namespace Brinecraft::Keelworks::ShipController {

class AdvancedShipController;

/// A ship's engine and its screw: it pushes the hull at one point, in a direction that follows a rudder.
/// Newtons, metres and seconds. Main thread only.
class Engine {
public:
    enum class ThrottleBinding { Throttle, Throttle2, Throttle3, Throttle4 };
    enum class RotationDirection { Left, Right };
    enum class State { On, Off, Starting, Stopping };

    ThrottleBinding throttleBinding = ThrottleBinding::Throttle;
    std::string name = "Engine";
    /// The switch. The next step begins to start or to stop.
    bool isOn = false;
    float minRPM = 800.0f;
    float maxRPM = 6000.0f;
    float maxThrust = 5000.0f;
    float spinUpTime = 2.0f;
    float startingRPM = 300.0f;
    float startDuration = 1.3f;
    float stopDuration = 0.8f;

    /// In the ship's space.
    Quarro::Vec3 thrustPosition;
    /// In the rudder's space, or the ship's when there is none.
    Quarro::Vec3 thrustDirection = Quarro::Axis::Forward;
    bool applyThrustWhenAboveWater = false;
    float reverseThrustCoefficient = 0.3f;
    float maxSpeed = 20.0f;
    /// The share of the thrust by speed / `maxSpeed`.
    Quarro::Curve thrustCurve{{0.0f, 1.0f}, {0.5f, 0.95f}, {1.0f, 0.0f}};
    Quarro::Handle<Quarro::SceneObject> rudderTransform;

    std::vector<Quarro::Handle<Quarro::SceneObject>> propellersTransform;
    float propellerRpmRatio = 0.1f;
    RotationDirection rotationDirection = RotationDirection::Right;

    /// Only the first is needed. Engines may share it: the last to be updated then sets its pitch and volume.
    Quarro::Handle<Quarro::AudioSource> runningSource;
    Quarro::Handle<Quarro::AudioSource> startingSource;
    Quarro::Handle<Quarro::AudioSource> stoppingSource;
    /// At idle, and what full speed adds.
    float volume = 0.2f;
    float pitch = 0.5f;
    float volumeRange = 0.8f;
    float pitchRange = 1.0f;

    /// Of the last step in which it ran.
    float Thrust = 0.0f;
    /// The water around the stern. The ship's buoyancy keeps it up.
    Quarro::Handle<Quarro::WaterArea> Water;

    /// The ship owns the engine. One that is switched on by now runs without having to start.
    void Initialize(AdvancedShipController& sc);
    /// One physics step.
    void Update();
    void StartEngine() { isOn = true; }
    void StopEngine();

    State EngineState() const { return _engineState; }
    float RPM() const;
    float RpmPercent() const;
    /// Whether the screw is in the water.
    bool Submerged() const;
    /// In the world.
    Quarro::Vec3 ThrustPosition() const;
    Quarro::Vec3 ThrustDirection() const;

    /// Silences it until the next step.
    void StopAll() const;

private:
    void UpdateState();
    float Throttle() const;
    float TargetRPM(bool isSubmerged) const;
    void Push(bool isSubmerged);
    void SpinPropellers() const;

    void SoundInit() const;
    void SoundUpdate() const;
    void PlayRunning() const;
    void PlayStarting() const;
    void PlayStopping() const;

    AdvancedShipController* _sc = nullptr;
    float _rpm = 0.0f;
    float _spinVelocity = 0.0f;
    State _engineState = State::Off;
    /// Real seconds.
    double _startTime = 0.0;
    double _stopTime = 0.0;
    bool _wasOn = false;
};

} // namespace Brinecraft::Keelworks::ShipController
