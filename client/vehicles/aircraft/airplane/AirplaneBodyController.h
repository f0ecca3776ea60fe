#pragma once

#include "client/vehicles/BaseVehicle.h"

namespace Quarro::Skyvane {

/// Gives an aircraft its share of the vehicle's physics step, from the moment that its start hook has run.
class AirplaneBodyController : public Vehicles::Controllers::BaseVehicle {
public:
    bool HasStarted() const { return m_HasStarted; }

    void OnStart() override { m_HasStarted = true; }

    void OnFixedUpdate() override
    {
        BaseVehicle::OnFixedUpdate();
        if (m_HasStarted)
            ApplyPhysics();
    }

protected:
    virtual void ApplyPhysics() = 0;

private:
    bool m_HasStarted = false;
};

} // namespace Quarro::Skyvane
