#pragma once

#include "client/vehicles/IEngine.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"

#include <optional>

namespace Quarro::Vehicles::Controllers {

/// Drives like a small car. Its rigid rear axle and its two front arms follow its visible wheels.
class Quad final : public WheeledVehicle, public IEngine {
public:
    bool EngineState() const override { return m_EngineState; }
    void SetEngineState(bool running) override { m_EngineState = running; }

    void CacheMainThreadData() override;
    void UpdateJob(float deltaTime) override;
    void UpdateMainThread() override;

    void OnCreate() override;

private:
    /// A part that swings about its pivot to stay with the point between two wheels. A front arm has one wheel as both.
    struct Linkage {
        Handle<SceneObject> Part;
        const WheelPhysics* Left;
        const WheelPhysics* Right;
        /// Of the pivot above that point, at rest.
        float HeightOffset = 0.0f;
        Vehicles::TransformCache Cache{};

        static std::optional<Linkage> Between(SceneObject* part, const WheelPhysics* left, const WheelPhysics* right);
        /// From the wheels, raised to the pivot's height, to the pivot.
        Vec3 Reach(Vec3 up) const;
    };

    void OnHandlingsUpdate() override;

    bool m_EngineState = false;
    std::optional<Linkage> m_RearAxle;
    std::optional<Linkage> m_FrontLeftAxle;
    std::optional<Linkage> m_FrontRightAxle;
};

} // namespace Quarro::Vehicles::Controllers
