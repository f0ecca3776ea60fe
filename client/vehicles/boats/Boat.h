#pragma once

#include "client/vehicles/IEngine.h"
#include "client/vehicles/ships/AdvancedShipController.h"

namespace Brinecraft::Common::CoM {
class VariableCenterOfMass;
}

namespace Quarro::Vehicles {
struct BoatModel;
} // namespace Quarro::Vehicles

namespace Quarro::Vehicles::Controllers {

/// A ship that fits itself out when it starts, by the name of its model: engines, rudders, buoyancy and mass.
class Boat final : public Brinecraft::Keelworks::ShipController::AdvancedShipController, public IEngine {
public:
    /// What the server last said. The engines are made running whatever that was, as a server may never say.
    bool EngineState() const override { return m_EngineState; }
    void SetEngineState(bool running) override;

    /// Null until it has started, and for a model that has none.
    SceneObject* Hull() const { return m_Hull.Get(); }

    void OnCreate() override;
    void OnStart() override;

private:
    void OnHandlingsUpdate() override;

    AudioSource& CreateEngineSound();
    static Routine LoadEngineSound(Handle<AudioSource> source);
    void AddDrives(const BoatModel& model, AudioSource& sound);
    void ApplyFigures(const BoatModel& model);

    Handle<Brinecraft::Common::CoM::VariableCenterOfMass> m_Mass;
    Handle<SceneObject> m_Hull;
    bool m_EngineState = false;
};

} // namespace Quarro::Vehicles::Controllers
