/*
 * Once per physics step the sample points are turned into lift and drag on the rigid body. A point
 * finds the water area that holds it, takes the wave height there, and spreads its two
 * accelerations over a few places along the keel. When the mode is `Other`, the first lift also
 * starts two routines that cap the spin and change `Displacement` over the following seconds.
 * After the last point, a vehicle that is no boat either gets its buoyancy reset or has its engine
 * stopped.
 */
#include "client/vehicles/buoyancy/Buoyancy.h"

#include "client/vehicles/boats/Boat.h"
#include "client/vehicles/buoyancy/BuoyancySettings.h"
#include "client/vehicles/ships/VariableCenterOfMass.h"
#include "client/vehicles/wheeled/WheeledVehicle.h"
#include "client/world/water/WaterArea.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <ranges>

namespace Quarro::Physics::Buoyancy {
namespace {

using namespace Vehicles::Controllers;

/// The sample points lie at the height of the colliders' centre over this.
constexpr float SampleHeightDivisor = 2.75f;
/// At this speed, in m/s, a boat's points have closed in on its keel.
constexpr float KeelSpeed = 50.0f;
/// Metres between the places over which a point's force is spread.
constexpr float DivisionSpacing = 0.5f;
/// Higher above the water than this, in metres, a boat feels only a share of its viscosity.
constexpr float WettedHeight = 0.66f;
constexpr float SprayViscosity = 0.33f;

// What is not a boat hangs from points above itself, which rights it, and is slowed much more.
constexpr float HangingHeight = 1.5f;
constexpr float WreckViscosity = 4.5f;
// Its displacement rises for a while and then falls to well below gravity. The rates are per second.
constexpr float BobbingSeconds = 5.0f;
constexpr float BobbingRate = 6.0f;
constexpr float SinkingRate = 8.75f;
constexpr float SunkDisplacement = 4.0f;

} // namespace

void Buoyancy::OnCreate()
{
    m_Body = Object().GetComponentInParents<RigidBody>();
    m_Boat = Object().GetComponent<Boat>();
    m_Vehicle = Object().GetComponent<BaseVehicle>();
    m_WheeledVehicle = Object().GetComponent<WheeledVehicle>();
    // One point at the object's origin stands in for an empty list, because `ShareOfOnePlace`
    // divides by the number of points.
    if (SamplePoints.empty())
        SamplePoints.emplace_back(0.0f);
    if (m_Boat && m_Body && !Object().GetComponentInParents<Brinecraft::Common::CoM::VariableCenterOfMass>())
        m_Body->SetCenterOfMass(CenterOfMass);
}

void Buoyancy::OnFixedUpdate()
{
    if (!m_WaterContacts.empty())
        BuoyancyCheck();
}

void Buoyancy::OnWaterEnter(WaterArea& area)
{
    // An area that is reported twice stays one contact, so a single exit is enough to end it.
    if (std::ranges::count(m_WaterContacts, &area, &Contact::Area) > 0)
        return;

    m_WaterContacts.push_back({&area, area.OnDestroyed.Subscribe([this, &area] { OnWaterExit(area); })});
    if (!m_Boat)
        SetEnabled(true);
}

void Buoyancy::OnWaterExit(WaterArea& area)
{
    const auto removed = std::erase_if(m_WaterContacts, [&](const Contact& contact) { return contact.Area == &area; });
    // An exit from an area that was not entered changes nothing, and a vehicle that leaves one of
    // two overlapping areas goes on floating in the other.
    if (removed == 0 || m_Boat || !m_WaterContacts.empty())
        return;

    // A vehicle that is moved straight out gets no further step to notice that it is dry.
    m_HasBreachedSurface = false;
    if (m_Vehicle)
        m_Vehicle->ResetBuoyancy();
    SetEnabled(false);
}

// Needs both the vehicle and the body. The height is measured from the object's origin: a
// colliders' centre at 1.1 m puts the points at 0.4 m.
void Buoyancy::GeneratePoints()
{
    const Bounds& bounds = m_Vehicle->CollidersBounds;
    const Vec3 third = bounds.Size() / 3.0f;
    const float height = bounds.Center().y / SampleHeightDivisor;
    const float front = m_Body->CenterOfMass().z + third.z;
    SamplePoints = {
        {-third.x, height, front}, {third.x, height, front}, {-third.x, height, -third.z}, {third.x, height, -third.z}};
}

void Buoyancy::BuoyancyCheck()
{
    if (!m_Body || (Mode == BuoyancyMode::Boat && !m_Boat))
        return;

    // At 25 m/s a boat's point 2 m to the side acts from 1 m, so the lift has less leverage to
    // roll the hull.
    const float narrowing = Mode == BuoyancyMode::Boat ? 1.0f - m_Boat->Speed() / KeelSpeed : 1.0f;
    float totalHeight = 0.0f;
    for (const Vec3& point : SamplePoints) {
        const Vec3 center = Object().TransformPoint({point.x * narrowing, point.y, point.z});
        WaterArea* const area = AreaAround(center);
        if (!area)
            continue;

        // Compares addresses, so the loop has to go over references: with a copied point no engine
        // would get its water.
        if (m_Boat && &point == &SamplePoints.back()) {
            for (auto& engine : m_Boat->engines)
                engine.Water = area;
        }
        const float waterHeight = area->WaveHeight(center);
        totalHeight += waterHeight;
        // The depth is taken at the point's full width, although the wave height and the forces
        // belong to the narrowed place.
        FloatPoint(Object().TransformPoint(point), center, waterHeight);
    }

    if (m_Vehicle && !m_Boat)
        Flood(totalHeight / static_cast<float>(SamplePoints.size()));
}

WaterArea* Buoyancy::AreaAround(const Vec3& point) const
{
    // Where areas overlap, the one entered last wins.
    for (const Contact& contact : m_WaterContacts | std::views::reverse) {
        if (contact.Area->Contains(point))
            return contact.Area;
    }
    return nullptr;
}

void Buoyancy::FloatPoint(const Vec3& probe, const Vec3& center, float waterHeight)
{
    m_HasBreachedSurface = false;
    // Five divisions give -2 to 2, which is places from 1 m behind the point to 1 m ahead of it;
    // one division gives the point alone.
    const int half = (Divisions - 1) / 2;
    for (int division = -half; division <= half; ++division) {
        // `Other` is left out here, as `AdjustDisplacement` lowers its displacement instead.
        if (IsSinking && center.y <= waterHeight && Mode != BuoyancyMode::Other)
            Displacement = std::max(Displacement - Time::FixedDelta() * SinkSpeed, SunkDisplacement);
        const float amount = CalculateDisplacement(probe, waterHeight);
        if (amount == 0.0f)
            continue;

        m_HasBreachedSurface = true;
        const Vec3 place = center + Object().Forward() * (static_cast<float>(division) * DivisionSpacing);
        ApplyBuoyancyForce(place, amount);
        // The places follow the object's forward axis, so on a pitched hull some rise out of the
        // water while the probe is still under. Those more than 0.66 m up get a third of the drag,
        // or none in mode `Other`.
        if (place.y - waterHeight < WettedHeight)
            ApplyViscosityForce(place, 1.0f);
        else if (Mode != BuoyancyMode::Other)
            ApplyViscosityForce(place, SprayViscosity);
    }
}

void Buoyancy::Flood(float meanWaterHeight) const
{
    if (!m_HasBreachedSurface) {
        m_Vehicle->ResetBuoyancy();
        return;
    }
    // The cast gives null for a vehicle without an engine, which then has nothing to stop.
    auto* const engine = dynamic_cast<Vehicles::IEngine*>(m_Vehicle.Get());
    if (engine && EngineIsSubmerged(meanWaterHeight))
        engine->SetEngineState(false);
}

float Buoyancy::CalculateDisplacement(const Vec3& worldPoint, float waterHeight) const
{
    // With a displacement of 25 and no offset, a point 0.4 m under gives 10 m/s², and from 1 m
    // down it stays at 25. Sinking at 2 m/s with an impact displacement of 5 adds another 10,
    // whatever the depth, but only once the point is wet.
    const float amount = Displacement * Math::Clamp01(waterHeight - (worldPoint.y - DepthOffset));
    const float sinkingSpeed = -m_Body->Velocity().y;
    return amount > 0.0f && sinkingSpeed > ImpactThreshold ? amount + sinkingSpeed * ImpactDisplacement : amount;
}

void Buoyancy::ApplyBuoyancyForce(Vec3 worldPoint, float amount)
{
    // `worldPoint` is a copy, so raising it leaves the place where the caller then applies the
    // drag.
    if (Mode == BuoyancyMode::Other) {
        worldPoint.y += HangingHeight;
        // The body's cap on spin doubles as the mark of a fresh fall. Once `AdjustAngularVelocity`
        // has lowered it, neither routine starts again until something raises the cap and
        // `ResetAsync` clears the flags.
        const bool isFallingIn = amount > 0.0f && m_Body->MaxAngularVelocity() > MaxAngularVelocity;
        if (isFallingIn && !m_AngularVelocityAsync)
            Start(AdjustAngularVelocity());
        if (isFallingIn && !m_DisplacementAsync)
            Start(AdjustDisplacement());
    }
    if (TakesForces())
        m_Body->AddForceAtPosition(Axis::Up * (amount * ShareOfOnePlace()), worldPoint, ForceMode::Acceleration);
}

void Buoyancy::ApplyViscosityForce(const Vec3& worldPoint, float mod) const
{
    if (!TakesForces())
        return;

    const float viscosity = BuoyancySettings::Get().Viscosity * (Mode == BuoyancyMode::Other ? WreckViscosity : 1.0f);
    // Drag opposes the velocity of the whole body, not that of the place, and grows in line with
    // it. At a viscosity of 0.5, a boat with all its places wet is slowed by 5 m/s² at 10 m/s.
    m_Body->AddForceAtPosition(-m_Body->Velocity() * (viscosity * mod * ShareOfOnePlace()), worldPoint,
                               ForceMode::Acceleration);
}

bool Buoyancy::EngineIsSubmerged(float depth) const
{
    // Both flags stay set after their routines have finished, so this holds until `ResetAsync`.
    return m_AngularVelocityAsync || m_DisplacementAsync ||
           depth >= m_Vehicle->Bounds.Extents().y * (NormalizedEngineDepth - 0.5f);
}

Routine Buoyancy::AdjustAngularVelocity()
{
    if (!TakesForces())
        co_return;

    m_AngularVelocityAsync = true;
    co_await Wait::Step();
    // Setting the cap ends the loop by its own condition; until the vehicle displaces water, the
    // routine just waits.
    while (m_AngularVelocityAsync && m_Body->MaxAngularVelocity() > MaxAngularVelocity) {
        if (m_HasBreachedSurface)
            m_Body->SetMaxAngularVelocity(MaxAngularVelocity);
        co_await Wait::NextFrame();
    }
}

Routine Buoyancy::AdjustDisplacement()
{
    m_DisplacementAsync = true;
    co_await Wait::Step();
    // The clock runs on while the vehicle is out of the water, but the lift grows only in it.
    // Starting from 25, five wet seconds reach about 55, and the way down to 4 then takes nearly
    // six more.
    for (float secondsLeft = BobbingSeconds; m_DisplacementAsync && secondsLeft > 0.0f;) {
        secondsLeft -= Time::Delta();
        if (m_HasBreachedSurface)
            Displacement += BobbingRate * Time::Delta();
        co_await Wait::NextFrame();
    }
    while (m_DisplacementAsync && Displacement > SunkDisplacement) {
        if (m_HasBreachedSurface)
            Displacement -= SinkingRate * Time::Delta();
        co_await Wait::NextFrame();
    }
}

void Buoyancy::ResetAsync()
{
    // The routines notice this when they next wake. `Displacement` and the cap on spin keep the
    // values they have reached.
    m_AngularVelocityAsync = false;
    m_DisplacementAsync = false;
}

bool Buoyancy::TakesForces() const
{
    return !m_WheeledVehicle || m_WheeledVehicle->Physics().UseForce;
}

float Buoyancy::ShareOfOnePlace() const
{
    // Counts the points over dry ground too, so a vehicle with two of its four points in the water
    // gets half the lift. Four points with three divisions give each place a twelfth.
    return 1.0f / static_cast<float>(static_cast<int>(SamplePoints.size()) * Divisions);
}

} // namespace Quarro::Physics::Buoyancy
