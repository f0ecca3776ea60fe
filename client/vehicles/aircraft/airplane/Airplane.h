#pragma once

#include "client/vehicles/IEngine.h"
#include "client/vehicles/aircraft/airplane/AirplaneController.h"

namespace Quarro::Vehicles {
class NamedParts;
}

namespace Quarro::Vehicles::Controllers {

/// Builds gear, engine and control surfaces from the named parts of a model, and scales them to its handling.
/// It starts once its engine's sound has loaded. Without that, or without an engine, a leg or a wheel, it never does.
class Airplane final : public Skyvane::AirplaneController, public IEngine {
public:
    bool EngineState() const override { return m_EngineState; }
    void SetEngineState(bool running) override;

    void OnStart() override { Start(Assemble()); }

private:
    void OnHandlingsUpdate() override;

    Routine Assemble();
    void SetupWheels(NamedParts& parts);
    void SetupEngine(NamedParts& parts, SceneObject& engineObject, std::shared_ptr<const AudioClip> sound);
    void SetupControlSurfaces(NamedParts& parts);

    bool m_EngineState = false;
};

} // namespace Quarro::Vehicles::Controllers
