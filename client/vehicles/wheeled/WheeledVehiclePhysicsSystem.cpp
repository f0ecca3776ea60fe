/*
 * Runs wheels and vehicles through alternating serial and parallel phases in the fixed step, and
 * moves the wheel transforms in the ordinary update. A wheel's place in the pool decides which
 * block of the shared ray and hit vectors is its own. The order of the phases matters, since each
 * reads what the one before it left behind.
 */
#include "client/vehicles/wheeled/WheeledVehiclePhysicsSystem.h"

#include "client/core/pools/EntitiesDatabase.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "client/vehicles/wheeled/WheeledVehiclePhysics.h"
#include "engine/async/Jobs.h"
#include "engine/async/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace Quarro::Vehicles {
namespace {

constexpr std::size_t WheelsPerBatch = 16;
constexpr std::size_t VehiclesPerBatch = 2;

} // namespace

void WheeledVehiclePhysicsSystem::OnFixedUpdate()
{
    const auto& vehicles = Entities::EntitiesDatabase::WheeledVehiclePhysics;
    const auto& wheels = Entities::EntitiesDatabase::WheelPhysics;
    const float deltaTime = Time::Delta();

    for (WheeledVehiclePhysics* vehicle : vehicles)
        vehicle->CacheData();

    // Sizes both vectors before the jobs start, because growing them while jobs write would move
    // the memory under them.
    CreateRaycastsStorage();
    Jobs::ParallelFor(wheels.size(), WheelsPerBatch,
                      [&](std::size_t i) { wheels[i]->ComputeRaycastCommandsJob(m_RaycastCommands); });
    CompleteRaycastCommandJob();
    Jobs::ParallelFor(wheels.size(), WheelsPerBatch, [&](std::size_t i) { wheels[i]->HitsUpdateJob(m_RaycastHits); });
    for (WheelPhysics* wheel : wheels)
        wheel->CacheHit();

    Jobs::ParallelFor(vehicles.size(), VehiclesPerBatch,
                      [&](std::size_t i) { vehicles[i]->UpdatePhysicsJob(deltaTime, Physics::Gravity.y); });
    for (WheeledVehiclePhysics* vehicle : vehicles)
        vehicle->UpdatePhysicsMainThread(Time::Now());
}

void WheeledVehiclePhysicsSystem::OnUpdate()
{
    for (WheelPhysics* wheel : Entities::EntitiesDatabase::WheelPhysics)
        wheel->UpdateTransform(Time::Delta());
}

void WheeledVehiclePhysicsSystem::CreateRaycastsStorage()
{
    std::size_t rays = 0;
    for (WheelPhysics* wheel : Entities::EntitiesDatabase::WheelPhysics) {
        // Blocks lie end to end, so no two wheels share a slot: with 4 rays per wheel, three
        // wheels would start at 0, 4 and 8, and the vectors would hold 12.
        wheel->RaycastCommandsIndex = rays;
        rays += WheelPhysics::TotalRays;
    }
    m_RaycastCommands.resize(rays);
    m_RaycastHits.resize(rays);
}

void WheeledVehiclePhysicsSystem::CompleteRaycastCommandJob()
{
    Physics::CastRays(m_RaycastCommands, m_RaycastHits, {.HitTriggers = false, .HitBackFaces = false});
}

} // namespace Quarro::Vehicles
