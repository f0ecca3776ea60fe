#pragma once

#include "client/core/pools/VehiclePool.h"
#include "client/network/NetworkClient.h"
#include "client/vehicles/VehicleManager.h"
#include "client/vehicles/handling/Handlings.h"
#include "client/vehicles/wheeled/Automobile.h"
#include "engine/physics/MeshCollider.h"
#include "sandbox/content/vehicles/Fleet.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/Matchers.h"

namespace Quarro::Testing {

namespace Fleet = Sandbox::Fleet;

/// The sandbox's own vehicles, with their handling, on level ground at height 0 that reaches 3 km each way.
class VehicleFixture : public WorldFixture {
protected:
    using BaseVehicle = Vehicles::Controllers::BaseVehicle;
    using Automobile = Vehicles::Controllers::Automobile;

    VehicleFixture();

    /// Has the pool create one over a point of the ground, and waits until it has been placed.
    template <class Kind = Automobile>
    Kind& Spawn(const Sandbox::FleetVehicle& model, Vec3 ground = {}, float yaw = 0.0f)
    {
        return dynamic_cast<Kind&>(WaitUntilPlaced(Create(model, ground, yaw)));
    }

    /// The same without waiting. Ids count from 1.
    std::uint16_t Create(const Sandbox::FleetVehicle& model, Vec3 ground = {}, float yaw = 0.0f);
    BaseVehicle& WaitUntilPlaced(std::uint16_t id);
    /// Starts the engine, if there is one, and hands the vehicle to the keyboard.
    static void TakeWheel(BaseVehicle& vehicle);
    /// Gives a kind of the fleet its own model with every node of that name renamed, as if the node were missing.
    void RemodelWithout(const Sandbox::FleetVehicle& model, std::string_view node);

    Vehicles::Handlings m_Handlings;
    Vehicles::VehicleManager m_Vehicles;
    MeshCollider& m_Ground;

private:
    void AddFleet();

    std::uint16_t m_LastId = 0;
    /// Of the kinds that have been remodelled, by id.
    std::map<int, std::string> m_FleetModels;
};

} // namespace Quarro::Testing
