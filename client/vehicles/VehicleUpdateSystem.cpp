/*
 * Splits the vehicles' work between jobs and the main thread. A frame makes three passes over the
 * shared list: it caches main-thread data, runs the jobs, then finishes on the main thread. A
 * physics step has only the job pass.
 */
#include "client/vehicles/VehicleUpdateSystem.h"

#include "client/core/pools/EntitiesDatabase.h"
#include "client/vehicles/BaseVehicle.h"
#include "engine/async/Jobs.h"
#include "engine/async/Time.h"

namespace Quarro::Vehicles {
namespace {

constexpr std::size_t VehiclesPerBatch = 4;

} // namespace

void VehicleUpdateSystem::OnFixedUpdate()
{
    const auto& vehicles = Entities::EntitiesDatabase::Vehicles;
    Jobs::ParallelFor(vehicles.size(), VehiclesPerBatch,
                      [&](std::size_t i) { vehicles[i]->FixedUpdateJob(Time::Delta()); });
}

void VehicleUpdateSystem::OnUpdate()
{
    const auto& vehicles = Entities::EntitiesDatabase::Vehicles;
    // Must come before the jobs, so that they work from this frame's data.
    for (Controllers::BaseVehicle* vehicle : vehicles)
        vehicle->CacheMainThreadData();
    Jobs::ParallelFor(vehicles.size(), VehiclesPerBatch, [&](std::size_t i) { vehicles[i]->UpdateJob(Time::Delta()); });
    for (Controllers::BaseVehicle* vehicle : vehicles)
        Guarded([&] { vehicle->UpdateMainThread(); });
}

} // namespace Quarro::Vehicles
