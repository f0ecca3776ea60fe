#pragma once

#include "client/vehicles/IEngine.h"
#include "client/vehicles/aircraft/helicopter/HelicopterPhysics.h"

namespace Quarro::Vehicles {
class NamedParts;
}

namespace Quarro::Vehicles::Controllers {

/// Fits the helicopter's flight model to a model and a handling. It flies even if the model lacks its rotors.
class Helicopter final : public HelicopterPhysics, public IEngine {
public:
    bool EngineState() const override { return m_EngineState; }
    void SetEngineState(bool running) override { m_EngineState = running; }

    void OnCreate() override;
    void OnStart() override;

private:
    void OnHandlingsUpdate() override;

    void SetupRotors(NamedParts& parts);
    Routine LoadSound();
};

} // namespace Quarro::Vehicles::Controllers
