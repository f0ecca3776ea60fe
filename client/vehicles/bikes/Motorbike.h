#pragma once

#include "client/vehicles/IEngine.h"
#include "client/vehicles/bikes/Bike.h"

namespace Quarro::Vehicles::Controllers {

/// A bike with an engine, whose mudguard and swing arm follow its visible wheels.
class Motorbike final : public Bike, public IEngine {
public:
    bool EngineState() const override { return m_EngineState; }
    void SetEngineState(bool running) override { m_EngineState = running; }

    void CacheMainThreadData() override;
    void UpdateJob(float deltaTime) override;
    void UpdateMainThread() override;

private:
    void ParseComponents(NamedParts& parts) override;
    void RigFrontAxle(SceneObject& mudguard, const SceneObject* forks);
    void RigRearAxle(SceneObject& swingArm);

    bool m_EngineState = false;

    // Each is empty when the part or its wheel is missing.
    Handle<SceneObject> m_FrontAxle;
    Handle<SceneObject> m_RearAxle;
    /// Between the mudguard and the front wheel, in that wheel's axes.
    Vec3 m_FrontAxleOffset;
    Vec3 m_FrontAxlePosition;
    /// Of the swing arm's pivot above the rear wheel's centre.
    float m_RearAxleHeightOffset = 0.0f;
    Vehicles::TransformCache m_RearAxleCache;
};

} // namespace Quarro::Vehicles::Controllers
