/*
 * Each update walks the wheels in the entities database, lays a tyre mark for a wheel skidding on
 * fixed ground, then updates that wheel's particles. The wheel itself remembers the material and
 * index of its last mark, and these join this frame's mark to the previous one. Particle systems
 * are shared by ground and counted, so a CreateParticleSystem call that counted a user must be
 * matched by one RemoveParticleSystem call for the same ground.
 */
#include "client/vehicles/effects/TireEffects.h"

#include "client/core/pools/EntitiesDatabase.h"
#include "client/vehicles/effects/TireMarksMesh.h"
#include "client/vehicles/effects/TireParticles.h"
#include "client/vehicles/wheeled/VehicleWheel.h"
#include "client/vehicles/wheeled/WheelPhysics.h"
#include "client/world/configs/GroundMaterial.h"
#include "engine/assets/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Quarro::Vehicles {
namespace {

/// How dark a mark gets for each even share of the vehicle's weight, and at most.
constexpr float PressurePerLoad = 0.5f;
constexpr float MostPressure = 0.8f;
/// The slip, in metres a second, at which marks begin and at which they are darkest.
constexpr float FirstMarkSlip = 1.0f;
constexpr float FullMarkSlip = 5.0f;

} // namespace

ParticleSystem* TireEffects::CreateParticleSystem(const GroundRef& ground)
{
    if (!ground->ParticleSystem)
        return nullptr;
    TireEffectsPoolItem& item = m_ParticleSystems[ground];
    if (item.References++ == 0)
        item.Object = &ground->ParticleSystem->Instantiate(&Object());
    return item.Object->GetComponentInTree<ParticleSystem>();
}

void TireEffects::RemoveParticleSystem(const GroundRef& ground)
{
    // A ground without particles never got an entry, so its release ends here.
    const auto entry = m_ParticleSystems.find(ground);
    if (entry == m_ParticleSystems.end() || --entry->second.References > 0)
        return;
    entry->second.Object->Destroy();
    m_ParticleSystems.erase(entry);
}

void TireEffects::OnUpdate()
{
    for (VehicleWheel* wheel : Entities::EntitiesDatabase::VehicleWheels) {
        UpdateTireMarks(*wheel);
        wheel->TireParticles().Update();
    }
}

void TireEffects::UpdateTireMarks(VehicleWheel& wheel)
{
    const WheelPhysics& physics = wheel.Physics();
    // A mark would stay behind in the air when a body drove off from under it.
    const bool isOnFixedGround = physics.IsGrounded() && !physics.IsOnBody() && physics.GroundMaterial;
    const std::shared_ptr<Material> material = isOnFixedGround ? physics.GroundMaterial->TireMarksMaterial : nullptr;
    // An index has meaning only in the mesh that gave it out, so a new material starts a new
    // strip. Leaving the ground sets the material to null, so landing again on the same ground
    // also starts afresh.
    if (std::exchange(wheel.LastTireMarksMaterial, material) != material)
        wheel.LastTireMarksIndex = TireMarksMesh::NoMark;
    if (!material)
        return;

    // A ratio of 1 gives a pressure of 0.5, and from 1.6 upwards it stays at 0.8. With a slip of 3
    // m/s, halfway between the limits, the mark's intensity is 0.5 * 0.5 = 0.25.
    const float pressure = Math::Clamp(physics.DownforceRatio * PressurePerLoad, 0.0f, MostPressure);
    const float skid = Math::InverseLerp(FirstMarkSlip, FullMarkSlip, physics.CombinedTireSlip);
    const RayHit& hit = physics.Hit().RaycastHit;
    wheel.LastTireMarksIndex =
        MeshFor(material).AddMark(hit.Point, hit.Normal, pressure, skid, physics.Width, wheel.LastTireMarksIndex);
}

TireMarksMesh& TireEffects::MeshFor(const std::shared_ptr<Material>& material)
{
    // The key compares by pointer, so two equal copies of a material would get a mesh each.
    Handle<TireMarksMesh>& mesh = m_TireMarksMeshes[material];
    if (!mesh)
        mesh = &SceneObject::Create("Tire Marks Mesh", &Object()).AddComponent<TireMarksMesh>(material);
    return *mesh;
}

} // namespace Quarro::Vehicles
